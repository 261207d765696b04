// File storage: typed binary files in the data directory, atomic replacement, and failures that are
// reported but never raised.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/storage/files.h"
#include "engine/storage/save_library.h"
#include "engine/storage/storage_access.h"
#include "engine/storage/stored_preferences.h"
#include "framework/storage/data_manager_base.h"
#include "framework/storage/file_data.h"
#include "tests/support/app_fixture.h"

namespace gunsim {
namespace {

// Saves small serializable records through FileData, and through a DataManagerBase subclass, then
// checks what is on disk, what a load gives back and what the log recorded. FileDataTest supplies
// the file paths and the count of exception reports, and DataManagerBaseTest builds on it with an
// application identifier that names the manager's file. Failures are provoked with real obstacles:
// a directory in the file's place, damaged bytes, a serializer that throws, or no application. In
// each of these cases the call must return normally, with the evidence in the log, the error
// action or the loaded default.
struct Progress {
  int level = 0;
  std::string name;
  std::vector<int> stars;
  template <class Archive>
  void serialize(Archive& archive) {
    archive(level, name, stars);
  }
  bool operator==(const Progress&) const = default;
};

// An object whose own serialize code fails with something that is not a std::exception.
struct Unwritable {
  // Throws an int, which a handler for std::exception alone would let through, so saving this type
  // shows whether Save catches everything.
  template <class Archive>
  void serialize(Archive&) {
    throw 42;
  }
};

struct Settings {
  bool music = true;
  float volume = 1;
  template <class Archive>
  void serialize(Archive& archive) {
    archive(music, volume);
  }
  bool operator==(const Settings&) const = default;
};

}  // namespace
}  // namespace gunsim

// A specialization has to be declared in a namespace that encloses the primary template, so the
// gunsim namespaces are closed first and reopened afterwards. The record is still reachable as
// gunsim::Progress, because members of an unnamed namespace are visible through the enclosing one.
template <>
struct engine::SaveTypeName<gunsim::Progress> {
  static std::string name() { return "Progress"; }
};
template <>
struct engine::SaveTypeName<gunsim::Settings> {
  static std::string name() { return "Settings"; }
};

namespace gunsim {
namespace {

class FileDataTest : public testing_support::AppFixture {
 protected:
  // The extension is appended as text, so dots in the name survive: "com.test.range" becomes
  // "com.test.range.gd". Path::replace_extension would cut off ".range" instead.
  std::filesystem::path file(const std::string& name) { return dataDir() / (name + ".gd"); }
  int exceptionReports() { return log().countLevel(engine::LogLevel::Exception); }
};

TEST_F(FileDataTest, SavedObjectsComeBackAfterARestart) {
  // The name holds a non-ASCII letter and the list ends in a zero, so a text conversion or a
  // dropped trailing value would show up in the comparison.
  const Progress saved{7, "Range ü", {3, 2, 0}};
  FileData::Save("progress", saved);
  EXPECT_TRUE(std::filesystem::exists(file("progress")));
  // Restarting between save and load means the value cannot come from state held by the old
  // application instance.
  restartApp();
  EXPECT_EQ(FileData::Load<Progress>("progress"), saved);
  EXPECT_EQ(exceptionReports(), 0);
}

TEST_F(FileDataTest, ASmallerObjectReplacesALargerOneCompletely) {
  FileData::Save("progress", Progress{1, std::string(5000, 'x'), std::vector<int>(1000, 9)});
  const auto largeSize = std::filesystem::file_size(file("progress"));
  FileData::Save("progress", Progress{2, "short", {}});
  EXPECT_LT(std::filesystem::file_size(file("progress")), largeSize / 10);
  EXPECT_EQ(FileData::Load<Progress>("progress"), (Progress{2, "short", {}}));
  // No temporary file is left beside it.
  int files = 0;
  // Counts finished files and leftovers alike. A temporary file that survived either save would
  // raise the count from 1 to 2.
  for (const auto& entry : std::filesystem::directory_iterator(dataDir()))
    if (entry.path().extension() == ".gd" ||
        entry.path().filename().string().find(".tmp-") != std::string::npos)
      ++files;
  EXPECT_EQ(files, 1);
}

TEST_F(FileDataTest, AMissingFileGivesTheDefaultWithoutAReport) {
  // The fallback is the value-initialized result type: an empty record, an empty optional or 0. A
  // caller who must tell "absent" from "saved with default values" can ask for the optional.
  EXPECT_EQ(FileData::Load<Progress>("absent"), Progress{});
  EXPECT_EQ(FileData::Load<std::optional<Progress>>("absent"), std::nullopt);
  EXPECT_EQ(FileData::Load<int>("absent"), 0);
  EXPECT_EQ(exceptionReports(), 0);
  EXPECT_FALSE(log().containsPrefix("[LoadData]"));

  // The second argument turns on the debug lines. It adds a warning for the absent file but does
  // not turn absence into an exception report.
  EXPECT_EQ(FileData::Load<Progress>("absent", true), Progress{});
  EXPECT_TRUE(log().contains(engine::LogLevel::Warning, "[LoadData] Error absent NOT found"));
  EXPECT_EQ(exceptionReports(), 0);
}

TEST_F(FileDataTest, AFileOfAnotherTypeOrDamagedIsRefusedWithAReport) {
  FileData::Save("shared", Settings{false, 0.5f});
  EXPECT_EQ(FileData::Load<Progress>("shared"), Progress{});
  EXPECT_EQ(exceptionReports(), 1);
  // Refusing the wrong type must not delete or rewrite the file, so the right type can still read
  // it afterwards.
  EXPECT_EQ(FileData::Load<Settings>("shared"), (Settings{false, 0.5f}));  // the file itself is untouched

  // Five kinds of damage: the last byte cut off, one byte too many, unrelated text, an empty file,
  // and the second-to-last byte overwritten with the length unchanged. The last one cannot be
  // caught by a length check.
  const std::string bytes = *engine::readFile(file("shared"));
  const std::vector<std::string> damaged = {bytes.substr(0, bytes.size() - 1), bytes + "x", "plain text", "",
                                            std::string(bytes).replace(bytes.size() - 2, 1, "\x7f")};
  for (const auto& content : damaged) {
    // Written with the engine's own function, because FileData::Save would only produce
    // well-formed files.
    engine::writeFileAtomic(file("shared"), content);
    // Clearing here makes the expected count 1 for each damaged content; otherwise the reports
    // would add up over the loop.
    log().clear();
    // The default has music on and volume 1, while the saved record had music off and 0.5, so a
    // partly read record would differ from the default.
    EXPECT_EQ(FileData::Load<Settings>("shared", true), Settings{});
    EXPECT_EQ(exceptionReports(), 1);
    EXPECT_FALSE(log().contains("[LoadData] Done: shared"));
  }
}

TEST_F(FileDataTest, DebugLinesNameTheFileAndTheTimeOfAReplacement) {
  FileData::Save("progress", Progress{}, {}, true);
  const std::string path = file("progress").string();
  // With no earlier file to replace, the path follows the name directly after a line break. The
  // second save below does replace a file, and its line carries extra text after the name.
  EXPECT_TRUE(log().contains(engine::LogLevel::Info, "[FileData] Save Done: progress\n" + path));
  FileData::Save("progress", Progress{}, {}, true);
  bool timed = false;
  // The trailing space in the prefix skips the first save's line, where a line break follows the
  // name. The length test comes before the subtraction in the body, since size() is unsigned and a
  // line shorter than the path would wrap around. The body then compares the last path.size() + 1
  // characters with the line break and the path.
  for (const auto& line : log().lines())
    if (line.text.rfind("[FileData] Save Done: progress ", 0) == 0 && line.text.size() > path.size())
      timed = line.text.substr(line.text.size() - path.size() - 1) == "\n" + path;
  EXPECT_TRUE(timed);
  FileData::Load<Progress>("progress", true);
  EXPECT_TRUE(log().contains(engine::LogLevel::Info, "[LoadData] Done: progress"));

  // The same two calls without the debug flag must log nothing, so the log is emptied of the
  // earlier lines first.
  log().clear();
  FileData::Save("progress", Progress{});
  FileData::Load<Progress>("progress");
  EXPECT_TRUE(log().lines().empty());
}

TEST_F(FileDataTest, AFailedWriteCallsTheErrorActionAndKeepsTheOldFile) {
  FileData::Save("progress", Progress{5, "kept", {}});
  // A folder where the file should go makes the replacement fail.
  std::filesystem::create_directory(file("blocked"));
  int calls = 0;
  std::string message;
  // The action runs inside Save, so the locals captured by reference are still alive when it is
  // called.
  EXPECT_NO_THROW(FileData::Save("blocked", Progress{}, [&](const std::exception& error) {
    ++calls;
    message = error.what();
  }));
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(message.empty());
  EXPECT_EQ(exceptionReports(), 1);

  // Without an action, and with one that throws itself, the failure still stays inside.
  EXPECT_NO_THROW(FileData::Save("blocked", Progress{}));
  EXPECT_NO_THROW(
      FileData::Save("blocked", Progress{}, [](const std::exception&) { throw std::runtime_error("x"); }));
  // Failed saves under one name must leave the file of another name as it was.
  EXPECT_EQ(FileData::Load<Progress>("progress"), (Progress{5, "kept", {}}));
}

TEST_F(FileDataTest, AFailureThatIsNoStdExceptionIsReportedToo) {
  FileData::Save("progress", Progress{5, "kept", {}});
  int calls = 0;
  // The action takes a std::exception, so Save has to hand it one even though an int was thrown.
  // The save uses the name of an existing file, and the load at the end shows that a failing
  // serializer leaves the old content in place.
  EXPECT_NO_THROW(FileData::Save("progress", Unwritable{}, [&](const std::exception&) { ++calls; }));
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(exceptionReports(), 1);
  EXPECT_NO_THROW(
      FileData::Save("progress", Unwritable{}, [](const std::exception&) { throw std::runtime_error("x"); }));
  EXPECT_EQ(FileData::Load<Progress>("progress"), (Progress{5, "kept", {}}));
}

TEST_F(FileDataTest, DeleteRemovesTheFileAndIgnoresAMissingOne) {
  FileData::Save("progress", Progress{1, "a", {}});
  FileData::Delete("progress");
  EXPECT_FALSE(std::filesystem::exists(file("progress")));
  FileData::Delete("progress");
  EXPECT_EQ(exceptionReports(), 0);
  EXPECT_EQ(FileData::Load<Progress>("progress"), Progress{});
}

// Uses plain TEST, without the fixture, so no application is started and the log needs a capture
// of its own.
TEST(FileDataNoAppTest, WithoutAnApplicationNothingIsRaised) {
  engine::setLogPrinting(false);
  engine::LogCapture log;
  int calls = 0;
  EXPECT_NO_THROW(FileData::Save("x", Progress{}, [&](const std::exception&) { ++calls; }));
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(FileData::Load<Progress>("x"), Progress{});
  EXPECT_NO_THROW(FileData::Delete("x"));
  // One report each from Save, Load and Delete. The error action is called in addition to Save's
  // report, not instead of it.
  EXPECT_EQ(log.countLevel(engine::LogLevel::Exception), 3);
}

// A derived manager reaching the protected file operations.
class ProgressManager : public DataManagerBase {
 public:
  // Passes no file name: the base class supplies it, and the tests below find the result under
  // DataManagerBase::SAVEFILE.
  Progress LoadProgress() { return Load<Progress>(); }
  void SaveProgress(const Progress& progress, std::function<void(const std::exception&)> error = {}) {
    Save(progress, std::move(error));
  }
};

class DataManagerBaseTest : public FileDataTest {
 protected:
  void configure(engine::AppConfig& config) override { config.applicationIdentifier = "com.test.range"; }
};

TEST_F(DataManagerBaseTest, TheFileIsGameUntilAManagerIsCreatedThenTheAppIdentifier) {
  EXPECT_EQ(DataManagerBase::SAVEFILE, "game");
  auto* manager = engine::createObject("Data")->addComponent<ProgressManager>();
  // Creating the component is what switches the name. Code that reads SAVEFILE earlier sees "game"
  // even though the identifier is already configured.
  EXPECT_EQ(DataManagerBase::SAVEFILE, "com.test.range");
  EXPECT_TRUE(manager->loadOnStart && manager->saveOnPause && manager->saveOnQuit);

  manager->SaveProgress(Progress{3, "p", {1}});
  EXPECT_TRUE(std::filesystem::exists(file("com.test.range")));
  EXPECT_EQ(manager->LoadProgress(), (Progress{3, "p", {1}}));
  EXPECT_TRUE(log().lines().empty());  // no debug lines from the manager

  restartApp();
  EXPECT_EQ(DataManagerBase::SAVEFILE, "game");  // back to the first-use value in a new run
}

TEST_F(DataManagerBaseTest, SaveFailuresReachTheCallersAction) {
  auto* manager = engine::createObject("Data")->addComponent<ProgressManager>();
  std::filesystem::create_directory(file("com.test.range"));
  int calls = 0;
  manager->SaveProgress(Progress{}, [&](const std::exception&) { ++calls; });
  EXPECT_EQ(calls, 1);
  EXPECT_NO_THROW(manager->SaveProgress(Progress{}));
}

TEST_F(DataManagerBaseTest, ResetDeletesEveryPreferenceAndTheFile) {
  auto& preferences = app().service<engine::StoredPreferences>();
  preferences.setInt("DebugModeIsOn", 1);
  preferences.setString("item-1", "638000000000000000");
  auto* manager = engine::createObject("Data")->addComponent<ProgressManager>();

  manager->Reset();  // no file yet: preferences still go, nothing is reported
  EXPECT_FALSE(preferences.hasKey("DebugModeIsOn"));
  EXPECT_FALSE(preferences.hasKey("item-1"));
  EXPECT_EQ(exceptionReports(), 0);

  manager->SaveProgress(Progress{1, "x", {}});
  preferences.setInt("DebugModeIsOn", 1);
  manager->Reset();
  EXPECT_FALSE(std::filesystem::exists(file("com.test.range")));
  EXPECT_FALSE(preferences.hasKey("DebugModeIsOn"));
}

TEST_F(DataManagerBaseTest, ResetDeletesTheFileEvenWhenThePreferencesCannotBeOpened) {
  auto* manager = engine::createObject("Data")->addComponent<ProgressManager>();
  manager->SaveProgress(Progress{1, "x", {}});
  // The order matters: the file is saved first, then the preferences are blocked, and Reset must
  // still go on to delete the file.
  engine::restrictStorageAccess(dataDir() / "preferences.sqlite", engine::StorageAccess::None);
  manager->Reset();
  EXPECT_FALSE(std::filesystem::exists(file("com.test.range")));
  EXPECT_EQ(exceptionReports(), 0);
  EXPECT_EQ(log().countLevel(engine::LogLevel::Error), 1);  // the preferences' own report
}

TEST_F(DataManagerBaseTest, ResetLeavesTheSaveLibraryAlone) {
  // Records kept in the key-value save library are a store of their own: wiping the preferences
  // must not take them along.
  auto& library = app().service<engine::SaveLibrary>();
  library.save("record", 7);
  auto* manager = engine::createObject("Data")->addComponent<ProgressManager>();
  manager->Reset();
  // Stops the test if the key is gone, so that load is not called for a missing record.
  ASSERT_TRUE(library.keyExists("record"));
  EXPECT_EQ(library.load<int>("record"), 7);
}

}  // namespace
}  // namespace gunsim
