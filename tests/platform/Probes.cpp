/*
 * Lists the probes' fields for a visitor, registers the component types, and points the global
 * data folder at a temporary one for as long as a TempDataFolder lives.
 */
#include "platform/Probes.h"

#include <stdlib.h>

#include <fstream>
#include <stdexcept>

#include "platform/resources/DataFolder.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/serialization/FieldCodecs.h"

namespace mr::test {

void ProbeTuning::Fields(FieldVisitor& v) {
    v("_health", Health);
    v("_title", Title);
    v("_steps", Steps);
}

void Probe::Fields(FieldVisitor& v) {
    v("_target", Target);
    v("_peer", Peer);
    v("_count", Count);
    v("_speed", Speed);
    v("_label", Label);
    v("_offset", Offset);
    v("_spawn", Spawn);
    v("_tuning", Tuning);
}

MR_REGISTER_COMPONENT(Probe);
MR_REGISTER_COMPONENT(ProbeKind);
MR_REGISTER_COMPONENT(ProbeSubKind);

TempDataFolder::TempDataFolder() : _previous(DataFolder::Get()) {
    // mkdtemp overwrites the six X's in place, so the pattern must be a writable string;
    // afterwards it holds the real folder name.
    std::string pattern = (std::filesystem::temp_directory_path() / "mr-core-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot create a temp folder from " + pattern);
    }
    _root = pattern;
    DataFolder::Set(_root);
}

TempDataFolder::~TempDataFolder() {
    DataFolder::Set(_previous);
    // Removal errors go into an error code, because an exception leaving a destructor would end
    // the test program. The old folder is already back in place by then.
    std::error_code ignored;
    std::filesystem::remove_all(_root, ignored);
}

std::filesystem::path TempDataFolder::Write(const std::string& relative,
                                            const std::string& text) const {
    std::filesystem::path file = _root / relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file);
    out << text;
    if (!out) {
        throw std::runtime_error("cannot write " + file.string());
    }
    return file;
}

}  // namespace mr::test
