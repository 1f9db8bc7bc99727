/*
 * Adds the store subcommand with its dump, get, set, delete and clear actions. AddAction gives
 * them a common frame: a --store option, the choice of the file and the turning of errors into
 * exit codes; the lambda passed to it does the work on that file. Parsing fills shared strings
 * first, and the action reads them when CLI11 calls back, so nothing is opened while the commands
 * are being set up.
 */
#include "app/StoreCommand.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <filesystem>
#include <functional>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <type_traits>
#include <variant>

#include "app/AppPaths.h"
#include "app/CommandError.h"
#include "platform/serialization/JsonFloat.h"
#include "platform/storage/SqliteKeyValueStore.h"

namespace mr {

namespace {

// The stored type decides the JSON form: floats go through FloatToJson, the others convert
// directly.
Json ValueToJson(const IKeyValueStore::Value& value) {
    return std::visit(
        [](const auto& v) -> Json {
            if constexpr (std::is_same_v<std::decay_t<decltype(v)>, float>) {
                return FloatToJson(v);
            } else {
                return Json(v);
            }
        },
        value);
}

// One line of JSON. Bytes that are not UTF-8 (a damaged text, kept aside as it was) show as
// U+FFFD instead of failing the whole dump.
std::string Shown(const Json& json) {
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// Parses the whole text as a number of type T, or throws a usage error.
template <class T>
T ParseNumber(const std::string& text, const char* typeName) {
    T value{};
    // from_chars ignores the locale and skips neither leading spaces nor a plus sign, so +5 is
    // refused.
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Tested first for a message of its own: 3000000000 is a well-formed number but does not fit a
    // 32-bit int.
    if (error == std::errc::result_out_of_range) {
        throw CommandError(
            fmt::format("store set: '{}' is out of range for type {}", text, typeName));
    }
    // Parsing stops at the first character that does not fit. For 12abc it yields 12 without an
    // error, so the end must be compared too; an empty text fails with an error.
    if (error != std::errc() || end != text.data() + text.size()) {
        throw CommandError(fmt::format("store set: '{}' is not a valid {}", text, typeName));
    }
    // from_chars accepts inf and nan as floats, and JSON has no way to write them.
    if constexpr (std::is_floating_point_v<T>) {
        if (!std::isfinite(value)) {
            throw CommandError(fmt::format("store set: '{}' is not a finite float", text));
        }
    }
    return value;
}

// Adds a store action with its own --store option; `run` gets the store file. Failures other
// than usage errors (the file cannot be opened, a write fails) exit with code 1.
CLI::App& AddAction(CLI::App& store, const std::string& name, const std::string& description,
                    std::function<void(const std::filesystem::path&)> run) {
    CLI::App* action = store.add_subcommand(name, description);
    // The option writes through a reference to this string, and the callback's copy of the pointer
    // keeps it alive until the command line is parsed.
    auto file = std::make_shared<std::string>();
    action
        ->add_option("--store", *file,
                     "Store file (default: $XDG_DATA_HOME/monster-runner/store.db)")
        ->type_name("FILE");
    action->callback([file, run = std::move(run)] {
        try {
            run(file->empty() ? DefaultStorePath() : std::filesystem::path(*file));
        } catch (const CommandError&) {
            // A usage error keeps the exit code it was thrown with.
            throw;
        } catch (const std::exception& e) {
            throw CommandError(e.what(), 1);
        }
    });
    // Handed back so that the caller can add arguments of its own, such as KEY.
    return *action;
}

}  // namespace

void AddStoreCommand(CLI::App& app) {
    CLI::App* store = app.add_subcommand("store", "Read and edit the persistent key-value store");
    // Exactly one action must follow; store alone is a usage error.
    store->require_subcommand(1);

    AddAction(*store, "dump", "Print the whole store as one JSON object on one line",
              [](const std::filesystem::path& file) {
                  SqliteKeyValueStore kv(file, SqliteKeyValueStore::Mode::ReadOnly);
                  Json all = Json::object();
                  for (const std::string& key : kv.Keys()) {
                      // The dereference relies on Keys listing only keys that have a value.
                      all[key] = ValueToJson(*kv.Get(key));
                  }
                  std::cout << Shown(all) << "\n";
              });

    auto getKey = std::make_shared<std::string>();
    AddAction(*store, "get", "Print the value of KEY as JSON",
              [getKey](const std::filesystem::path& file) {
                  SqliteKeyValueStore kv(file, SqliteKeyValueStore::Mode::ReadOnly);
                  std::optional<IKeyValueStore::Value> value = kv.Get(*getKey);
                  if (!value) {
                      throw CommandError(
                          fmt::format("store get: no key '{}' in '{}'", *getKey, file.string()));
                  }
                  std::cout << Shown(ValueToJson(*value)) << "\n";
              })
        .add_option("KEY", *getKey, "Key")
        ->required();

    auto setKey = std::make_shared<std::string>();
    auto type = std::make_shared<std::string>();
    auto text = std::make_shared<std::string>();
    CLI::App& set = AddAction(*store, "set", "Set KEY to VALUE of TYPE",
                              [setKey, type, text](const std::filesystem::path& file) {
                                  // The value is checked before the store is opened, so a typo
                                  // never creates a file.
                                  if (*type == "int") {
                                      int value = ParseNumber<int>(*text, "int");
                                      // The store object is a temporary, destroyed at the end of
                                      // this statement, so it is open only for the one write.
                                      SqliteKeyValueStore(file).SetInt(*setKey, value);
                                  } else if (*type == "float") {
                                      float value = ParseNumber<float>(*text, "float");
                                      SqliteKeyValueStore(file).SetFloat(*setKey, value);
                                  } else {
                                      // The check on TYPE lets through only three names, so what
                                      // is left here is string, and its text is stored as typed.
                                      SqliteKeyValueStore(file).SetString(*setKey, *text);
                                  }
                              });
    set.add_option("KEY", *setKey, "Key")->required();
    set.add_option("TYPE", *type, "int, float or string")
        ->required()
        ->check(CLI::IsMember({"int", "float", "string"}));
    set.add_option("VALUE", *text, "Value")->required();

    auto deleteKey = std::make_shared<std::string>();
    AddAction(*store, "delete", "Delete KEY",
              [deleteKey](const std::filesystem::path& file) {
                  SqliteKeyValueStore kv(file, SqliteKeyValueStore::Mode::OpenExisting);
                  // Asked first so that a mistyped key is reported as an error and DeleteKey is
                  // not reached.
                  if (!kv.HasKey(*deleteKey)) {
                      throw CommandError(fmt::format("store delete: no key '{}' in '{}'",
                                                     *deleteKey, file.string()));
                  }
                  kv.DeleteKey(*deleteKey);
              })
        .add_option("KEY", *deleteKey, "Key")
        ->required();

    // Takes no argument besides the file and runs at once, with no question asked first.
    AddAction(*store, "clear", "Delete every key", [](const std::filesystem::path& file) {
        SqliteKeyValueStore(file, SqliteKeyValueStore::Mode::OpenExisting).DeleteAll();
    });
}

}  // namespace mr
