#include "app/check/DataChecker.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <string_view>

#include "economy/upgrades/UpgradeRule.h"
#include "finisher/FinisherFightsConfiguration.h"
#include "finisher/MultipliersConfiguration.h"
#include "frame/boot/GameLayers.h"
#include "movement/MovementSystem.h"
#include "movement/segments/RoadSegment.h"
#include "movement/segments/TransitionSegment.h"
#include "platform/animation/AnimatorController.h"
#include "platform/core/World.h"
#include "platform/log/Log.h"
#include "platform/rendering/Material.h"
#include "platform/resources/DataFolder.h"
#include "platform/resources/Resources.h"
#include "platform/scene/SceneList.h"
#include "platform/scene/Template.h"
#include "platform/serialization/JsonText.h"
#include "platform/storage/MemoryKeyValueStore.h"
#include "player/catalogue/MonstersDataBase.h"
#include "player/monsters/Evolution.h"
#include "player/monsters/MonsterView.h"
#include "ui/stage/EnvironmentStageView.h"

namespace mr {
namespace {

namespace fs = std::filesystem;

// Frames a loaded scene runs, so errors of first frames (Start) show too.
constexpr int FramesPerScene = 3;
// How far a transition's trigger may lie beside a road's edge and still be met on it.
constexpr float TriggerReach = 0.5f;
// The JSON reader's own words for a syntax error, left out after "bad JSON: ".
constexpr std::string_view NotJsonPrefix = "not valid JSON: ";

// The JSON files below `folder`, sorted, as paths relative to it.
std::vector<fs::path> JsonFilesIn(const fs::path& folder) {
    std::vector<fs::path> files;
    std::error_code error;
    if (!fs::is_directory(folder, error)) {
        return files;
    }
    for (const auto& entry : fs::recursive_directory_iterator(folder, error)) {
        if (entry.is_regular_file() && entry.path().extension() == ".json") {
            files.push_back(entry.path().lexically_relative(folder));
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

// The resource path of a file below data/resources: "Evolutions/Boy" for Evolutions/Boy.json.
std::string ResourcePath(const fs::path& relative) {
    fs::path p = relative;
    return p.replace_extension().generic_string();
}

// Loads one data asset with the type its folder (or its own name) holds; false when the
// checker knows no type for it (then only its JSON is checked).
bool LoadAsset(const std::string& path) {
    std::string folder = path.substr(0, path.find('/'));
    if (path == MonstersDataBase::ResourceName) {
        MonstersDataBase::Load();  // fills its shelf, so every entry's template is built
    } else if (path == FinisherFightsConfiguration::ResourceName) {
        FinisherFightsConfiguration::Load();
    } else if (path == MultipliersConfiguration::ResourceName) {
        Resources::Load<MultipliersConfiguration>(path)->Validate();
    } else if (folder == "Evolutions") {
        Resources::Load<Evolution>(path);
    } else if (folder == "EnvironmentStages") {
        Resources::Load<EnvironmentStageView>(path);
    } else if (folder == "Materials") {
        Resources::Load<Material>(path);
    } else if (folder == "MonsterViews") {
        Resources::Load<MonsterView>(path);
    } else if (folder == "PlayerUpgrades") {
        Resources::Load<UpgradeRule>(path);
    } else {
        return false;
    }
    return true;
}

// A logged component error, "PATH (Type) notice: reason", as a problem of `file`.
DataProblem ProblemFromLogLine(const std::string& line, const std::string& file) {
    size_t open = line.find(" (");
    size_t close = line.find(") ", open == std::string::npos ? 0 : open);
    if (open == std::string::npos || close == std::string::npos) {
        return {file, "", "", line};
    }
    return {file, line.substr(0, open), line.substr(open + 2, close - open - 2),
            line.substr(close + 2)};
}

// Distance across the ground (x and z) from a point to a segment's path.
float GroundDistance(PathSegment& segment, const Vec3& point) {
    Vec3 closest = segment.GetClosestPointOnPath(point);
    return glm::length(Vec2(closest.x - point.x, closest.z - point.z));
}

}  // namespace

DataChecker::DataChecker(std::filesystem::path dataFolder)
    : _data(std::filesystem::absolute(dataFolder).lexically_normal()) {}

std::vector<DataProblem> DataChecker::Run() {
    DataFolder::Set(_data);
    CheckJsonFiles();
    CheckAssets();
    CheckAnimators();
    CheckTemplates();
    CheckScenes();
    CheckCatalogueIds();
    return _problems;
}

void DataChecker::Add(DataProblem problem) {
    if (FollowsFromBrokenFile(problem)) {
        return;
    }
    std::string line = problem.Format();
    if (_seen.insert(line).second) {
        _problems.push_back(std::move(problem));
    }
}

void DataChecker::AddError(const std::string& what) {
    Add(ProblemFromError(what, _data));
}

bool DataChecker::FollowsFromBrokenFile(const DataProblem& problem) const {
    return std::any_of(_brokenFiles.begin(), _brokenFiles.end(), [&](const std::string& file) {
        return problem.File == file || problem.Message.find(file) != std::string::npos;
    });
}

void DataChecker::CheckJsonFiles() {
    for (const fs::path& relative : JsonFilesIn(_data)) {
        const fs::path file = _data / relative;
        try {
            // Only whether it reads as JSON counts, with the limits every reader of the game
            // applies (size, depth, numbers).
            ReadJsonFile(file, "JSON file");
        } catch (const std::exception& e) {
            // The reader names the file first; the problem's own column holds it.
            std::string_view reason = e.what();
            const std::string prefix = file.string() + ": ";
            if (reason.starts_with(prefix)) {
                reason.remove_prefix(prefix.size());
            }
            if (reason.starts_with(NotJsonPrefix)) {
                reason.remove_prefix(NotJsonPrefix.size());
            }
            Add({relative.generic_string(), "", "", "bad JSON: " + std::string(reason)});
            _brokenFiles.insert(relative.generic_string());
        }
    }
}

void DataChecker::CheckAssets() {
    for (const fs::path& relative : JsonFilesIn(_data / "resources")) {
        std::string file = ("resources" / relative).generic_string();
        if (_brokenFiles.contains(file)) {
            continue;
        }
        size_t before = _problems.size();
        try {
            LoadAsset(ResourcePath(relative));
        } catch (const std::exception& e) {
            AddError(e.what());
        }
        if (_problems.size() > before) {
            _brokenFiles.insert(file);
        }
    }
}

void DataChecker::CheckAnimators() {
    for (const fs::path& relative : JsonFilesIn(_data / "animators")) {
        std::string file = ("animators" / relative).generic_string();
        if (_brokenFiles.contains(file)) {
            continue;
        }
        try {
            AnimatorController::Load(ResourcePath(relative));
        } catch (const std::exception& e) {
            AddError(e.what());
            _brokenFiles.insert(file);
        }
    }
}

void DataChecker::CheckTemplates() {
    for (const fs::path& relative : JsonFilesIn(_data / "templates")) {
        std::string file = ("templates" / relative).generic_string();
        if (_brokenFiles.contains(file)) {
            continue;
        }
        // A copy under an inactive object in a world of its own: its components never run,
        // since they may need the scene the template is meant for; what the copy itself
        // refuses is the problem.
        MemoryKeyValueStore store;
        World world(GameWorldOptions(&store, 0));
        SceneObject* shelf = world.CreateObject("Shelf");
        shelf->SetActive(false);
        try {
            world.Instantiate(*Template::Load(ResourcePath(relative)), shelf);
        } catch (const std::exception& e) {
            DataProblem problem = ProblemFromError(e.what(), _data);
            // Paths below the shelf, as they are inside the template.
            if (problem.Object.starts_with("Shelf/")) {
                problem.Object.erase(0, std::string_view("Shelf/").size());
            }
            Add(std::move(problem));
            _brokenFiles.insert(file);
        }
        world.Quit();
    }
}

void DataChecker::CheckScenes() {
    SceneList list;
    try {
        list = SceneList::LoadDefault();
    } catch (const std::exception& e) {
        AddError(e.what());
        return;
    }
    std::set<std::string> listed;
    for (int i = 0; i < list.Count(); ++i) {
        const std::string& file = list.At(i).File;
        std::error_code error;
        if (!fs::is_regular_file(_data / "scenes" / file, error)) {
            Add({"scenes/scenes.json", list.At(i).Name, "file",
                 "no scene file \"" + file + "\" in scenes/"});
            continue;
        }
        if (listed.insert(file).second) {
            CheckScene(i, file);
        }
    }
    for (const fs::path& relative : JsonFilesIn(_data / "scenes")) {
        std::string file = relative.generic_string();
        if (file != "scenes.json" && !listed.contains(file)) {
            CheckScene(-1, file);
        }
    }
}

void DataChecker::CheckScene(int buildIndex, const std::string& file) {
    std::string shown = "scenes/" + file;
    if (_brokenFiles.contains(shown)) {
        return;
    }
    MemoryKeyValueStore store;
    World world(GameWorldOptions(&store, 0));
    // Errors a scene logs while it starts are problems of that scene, not of the checker.
    LogCapture capture;
    try {
        world.SetSceneList(SceneList::LoadDefault());
        if (buildIndex >= 0) {
            world.LoadSceneNow(buildIndex);
        } else {
            world.LoadSceneFileNow((_data / "scenes" / file).string());
        }
        for (int i = 0; i < FramesPerScene; ++i) {
            world.Frame(1.0f / 60.0f);
        }
    } catch (const std::exception& e) {
        AddError(e.what());
        world.Quit();
        return;
    }
    for (const LogCapture::Line& line : capture.Lines()) {
        // The boot scene loads a level in its first frames; that level is checked on its own.
        if (line.Level == Log::Level::Error && !line.Text.starts_with("scene load of \"")) {
            Add(ProblemFromLogLine(RelativeToData(line.Text, _data), shown));
        }
    }
    // Boot (0) loads a level of its own in its first frame; only scenes 1 on are levels.
    if (buildIndex >= 1 && world.ActiveSceneIndex() == buildIndex) {
        CheckLevel(world, shown);
    }
    world.Quit();
}

void DataChecker::CheckLevel(World& world, const std::string& file) {
    std::vector<Component*> all = world.FindAll<Component>(true);
    if (std::none_of(all.begin(), all.end(),
                     [](Component* c) { return c->TypeName() == "Finisher"; })) {
        Add({file, "", "Finisher", "a level without a finisher never ends"});
    }
    std::vector<MovementSystem*> runners = world.FindAll<MovementSystem>(true);
    if (runners.empty()) {
        Add({file, "", "MovementSystem", "a level without a runner (MovementSystem)"});
        return;
    }
    std::vector<PathSegment*> reached;
    for (MovementSystem* runner : runners) {
        if (RoadSegment* first = runner->FirstRoad()) {
            reached.push_back(first);
        } else {
            Add({file, runner->GetObject().Path(), "MovementSystem._firstRoad",
                 "the runner has no first road"});
        }
    }
    std::vector<TransitionSegment*> transitions = world.FindAll<TransitionSegment>(true);
    std::vector<TransitionSegment*> pending;
    for (TransitionSegment* t : transitions) {
        const std::string path = t->GetObject().Path();
        bool usable = true;
        if (t->TargetRoads().empty()) {
            Add({file, path, "TransitionSegment._targetRoads", "the transition leads to no road"});
            usable = false;
        }
        for (const ObjectRef<RoadSegment>& road : t->TargetRoads()) {
            if (road.Get() == nullptr) {
                Add({file, path, "TransitionSegment._targetRoads",
                     "a target road that does not exist"});
                usable = false;
            }
        }
        if (t->Trigger() == nullptr) {
            Add({file, path, "TransitionSegment._trigger",
                 "a transition without a trigger is never entered"});
            usable = false;
        }
        if (usable) {
            pending.push_back(t);
        }
    }
    // Follow the chain: a transition is entered when its trigger lies on a road already
    // reached, and leads on to its target roads.
    for (bool progress = true; progress;) {
        progress = false;
        for (auto it = pending.begin(); it != pending.end();) {
            Vec3 at = (*it)->Trigger()->GetTransform().Position();
            bool entered = std::any_of(reached.begin(), reached.end(), [&](PathSegment* road) {
                return GroundDistance(*road, at) <= road->Width() + TriggerReach;
            });
            if (!entered) {
                ++it;
                continue;
            }
            reached.push_back(*it);
            for (const ObjectRef<RoadSegment>& road : (*it)->TargetRoads()) {
                reached.push_back(road.Get());
            }
            it = pending.erase(it);
            progress = true;
        }
    }
    for (TransitionSegment* t : pending) {
        Add({file, t->GetObject().Path(), "TransitionSegment._trigger",
             "the trigger lies on no road the runner reaches"});
    }
    for (RoadSegment* road : world.FindAll<RoadSegment>(true)) {
        if (std::find(reached.begin(), reached.end(), road) == reached.end()) {
            Add({file, road->GetObject().Path(), "RoadSegment",
                 "no transition leads the runner onto this road"});
        }
    }
}

void DataChecker::CheckCatalogueIds() {
    const std::string file = "resources/FinisherFightsConfiguration.json";
    if (_brokenFiles.contains(file) || _brokenFiles.contains("resources/MonstersDataBase.json")) {
        return;
    }
    try {
        auto fights = FinisherFightsConfiguration::Load();
        auto catalogue = MonstersDataBase::Load();
        const auto& order = fights->MonstersOrder();
        for (size_t i = 0; i < order.size(); ++i) {
            if (!catalogue->Contains(order[i].MonsterID)) {
                Add({file, "", "MonstersOrder[" + std::to_string(i) + "].MonsterData",
                     "no monster with catalogue ID " + std::to_string(order[i].MonsterID) +
                         " in MonstersDataBase"});
            }
        }
    } catch (const std::exception& e) {
        AddError(e.what());
    }
}

}  // namespace mr
