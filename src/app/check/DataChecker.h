#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "app/check/DataProblem.h"

namespace mr {

class World;

// Loads every scene, template, data asset and animator of a data folder and lists what is
// wrong with them: unreadable JSON, unknown components or fields, wrong types, missing
// templates or assets, numbers out of range, templates that contain themselves, errors logged
// while a scene starts, levels without a finisher or with a broken road chain, and catalogue
// IDs the monster catalogue does not hold.
//
// It points the process-wide data folder at `dataFolder` for its run; the loaders keep what
// they read by file, so a checker run never mixes in another folder's files.
class DataChecker {
public:
    explicit DataChecker(std::filesystem::path dataFolder);

    // Every problem found, each once, in the order found. Never throws for bad data.
    std::vector<DataProblem> Run();

private:
    void CheckJsonFiles();
    void CheckAssets();
    void CheckAnimators();
    void CheckTemplates();
    void CheckScenes();
    void CheckScene(int buildIndex, const std::string& file);
    void CheckLevel(World& world, const std::string& file);
    void CheckCatalogueIds();

    void Add(DataProblem problem);
    void AddError(const std::string& what);
    // A file already reported broken: problems that only follow from it are left out.
    bool FollowsFromBrokenFile(const DataProblem& problem) const;

    std::filesystem::path _data;
    std::vector<DataProblem> _problems;
    std::set<std::string> _seen;
    std::set<std::string> _brokenFiles;
};

}  // namespace mr
