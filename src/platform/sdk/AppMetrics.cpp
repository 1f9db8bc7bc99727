/*
 * Holds the current app-metrics SDK in one function-local static, which Instance reads and Install
 * replaces.
 */
#include "platform/sdk/AppMetrics.h"

#include "platform/sdk/RecordingAppMetrics.h"

namespace mr {
namespace {

std::shared_ptr<IAppMetrics>& Current() {
    static std::shared_ptr<IAppMetrics> current = std::make_shared<RecordingAppMetrics>();
    return current;
}

}  // namespace

IAppMetrics& AppMetrics::Instance() {
    return *Current();
}

void AppMetrics::Install(std::shared_ptr<IAppMetrics> sdk) {
    // The old SDK is destroyed here unless someone else shares it.
    Current() = sdk ? std::move(sdk) : std::make_shared<RecordingAppMetrics>();
}

}  // namespace mr
