// The saved game text as the store holds it: reading never throws and never crashes, and
// what it reads back saves again.
#include <cstddef>
#include <cstdint>

#include "FuzzData.h"
#include "frame/save/GameData.h"
#include "frame/save/SavedGameText.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    mr::fuzz::UseGameData();
    mr::SavedGameText::ReadResult read = mr::SavedGameText::Read(mr::fuzz::Text(data, size));
    if (read.Data) {
        mr::SavedGameText::Write(*read.Data);
    }
    return 0;
}
