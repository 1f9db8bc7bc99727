#include <gtest/gtest.h>

#include <memory>

#include "frame/services/Services.h"

namespace mr {
namespace {

// Service types of this test only: the container's slots are process-wide.
class ITestService : public IService {};
class TestService final : public ITestService {};

TEST(Services, SecondRegistrationWinsAndSlotsGoByTheStaticType) {
    Services& services = Services::Container();
    EXPECT_EQ(&services, &Services::Container());
    EXPECT_EQ(nullptr, services.Single<ITestService>());

    auto first = std::make_shared<TestService>();
    auto second = std::make_shared<TestService>();
    services.RegisterAsSingle<ITestService>(first);
    services.RegisterAsSingle<ITestService>(second);
    EXPECT_EQ(second, services.Single<ITestService>());
    // Registered as the interface, so not found as the class.
    EXPECT_EQ(nullptr, services.Single<TestService>());

    // The slot does not own its service.
    second.reset();
    EXPECT_EQ(nullptr, services.Single<ITestService>());
}

}  // namespace
}  // namespace mr
