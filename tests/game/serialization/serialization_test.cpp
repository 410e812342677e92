/*
 * Checks how records are turned into files and back: the exact bytes written, streams laid out by
 * other writers, damage, size limits and failed saves. The fixture puts raw bytes into the data
 * folder or goes through SerializationManager, and ForeignStream supplies streams that the game's
 * own writer had no part in. A file that cannot be loaded yields nothing and is moved to a
 * numbered name beside it, so that a later save does not replace it.
 */
#include <gmock/gmock.h>
#include <sys/resource.h>

#include <climits>
#include <csignal>
#include <fstream>
#include <functional>

#include "game/core/player_data.h"
#include "game/core/serialization/serialization_manager.h"
#include "game/kitchen/kitchen_data.h"
#include "game/serialization/foreign_stream.h"
#include "nrbf/document.h"
#include "support/engine_test.h"
#include "support/file_bytes.h"
#include "support/log_capture.h"

namespace ember {
namespace {

using testing::ElementsAre;

// The values are within what a load accepts, so the record must come back unchanged. The rotation
// has unit length and is given w first here, while the expected stream has x, y, z, w.
const PlayerData kPlayer{.name = "Zoë علي 🍢",
                         .cash = 1234,
                         .day = 9,
                         .totalServedOrders = 41,
                         .responsibilityPoints = 205,
                         .playerRating = 170.5f,
                         .playerLevel = 5,
                         .playerPosition = {1.5f, -2, 30},
                         .playerRotation = {0.8f, 0, 0.6f, 0},
                         .isFirstSpawn = true,
                         .menuItems = {5, 0, 2}};
const KitchenData kKitchen{.buyableItems = R"({"1":2})", .kitchenMenu = {6, 1}};
const std::vector<std::string_view> kPlayerMembers = {"name",
                                                      "cash",
                                                      "day",
                                                      "totalServedOrders",
                                                      "responsibilityPoints",
                                                      "playerRating",
                                                      "playerLevel",
                                                      "playerPosition",
                                                      "playerRotation",
                                                      "isFirstSpawn",
                                                      "menuItems"};

class SaveFiles : public EngineTest {
protected:
    void Put(const std::string& bytes, const std::string& name = "Player") {
        // The temporary stream closes at the end of the statement, so a load right after it finds
        // all the bytes.
        std::ofstream(dataFolder.Path() + name + ".meta", std::ios::binary) << bytes;
    }

    template <class Record>
    std::optional<Record> SavedAndLoaded(const Record& record) {
        SerializationManager::Save(record, "Player");
        return SerializationManager::Load<Record>("Player");
    }

    /// Every cut must be refused. A flipped byte may still leave a record, but nothing worse than a refusal.
    template <class Record>
    void Damage(const Record& record) {
        const std::string whole = serializer.Serialize(record);
        // The cuts run from the empty text to one byte short of the whole. The masks flip the
        // eight bits singly and then all at once; an exception other than nrbf::Error escapes the
        // handler and fails the test.
        for (std::size_t at = 0; at < whole.size(); ++at) {
            EXPECT_THROW(serializer.Deserialize<Record>(whole.substr(0, at)), nrbf::Error) << "cut at " << at;
            for (const int mask : {0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80, 0xFF}) {
                std::string flipped = whole;
                flipped[at] ^= static_cast<char>(mask);
                try {
                    serializer.Deserialize<Record>(flipped);
                } catch (const nrbf::Error&) {
                }
            }
        }
    }

    /// A file of the bound's size loads, and one a byte bigger is refused and kept aside whole. The record's text
    /// is grown to weigh just so.
    template <class Record>
    void ExpectBound(const std::string& name, const std::function<Record(std::string)>& withText) {
        const auto ofSize = [&](std::uintmax_t size) {
            const auto stream = [&](std::size_t length) {
                return serializer.Serialize(withText(std::string(length, 'x')));
            };
            // Assumes a length prefix of one byte, which holds up to 127. A text of 300,000 needs
            // three, so it comes out two bytes too heavy and the loop takes them off.
            std::size_t length = size - stream(0).size();
            std::string bytes = stream(length);
            // The length takes more bytes as it grows, so the first guess can be a few bytes over.
            while (bytes.size() > size) bytes = stream(--length);
            return bytes;
        };
        const std::uintmax_t bound = kMaxSaveFileBytes<Record>;
        Put(ofSize(bound), name);
        EXPECT_TRUE(SerializationManager::Load<Record>(name)) << name;

        const std::string over = ofSize(bound + 1);
        // Where the prefix shrinks, a total can be skipped: 128 characters with prefix take 130
        // bytes and 127 take 128. So the exact size is checked before the refusal counts for
        // anything.
        ASSERT_EQ(over.size(), bound + 1);
        Put(over, name);
        log.lines.clear();
        EXPECT_FALSE(SerializationManager::Load<Record>(name)) << name;
        const std::string kept = dataFolder.Path() + name + ".meta.damaged-1";
        EXPECT_THAT(log.lines, ElementsAre("Failed to load Data", "Kept the unreadable file as " + kept));
        // Compared inside EXPECT_TRUE, so that a failure does not print whole files.
        EXPECT_TRUE(BytesOf(kept) == over) << name << " is not kept whole";
    }

    const std::string path = dataFolder.Path() + "Player.meta";
    const SaveSerializer serializer = SerializationManager::GetSaveSerializer();
    LogCapture log;
};

TEST_F(SaveFiles, RecordsComeBackAsTheyWereSaved) {
    for (const PlayerData& player : {kPlayer, PlayerData{}}) EXPECT_EQ(SavedAndLoaded(player), player);
    for (const KitchenData& kitchen : {kKitchen, KitchenData{}}) EXPECT_EQ(SavedAndLoaded(kitchen), kitchen);
    // The length prefix takes a second byte at 128 and a third at 16,384.
    for (const int size : {0, 127, 128, 16'384, 300'000}) {
        EXPECT_EQ(SavedAndLoaded(std::string(size, 'x')), std::string(size, 'x'));
    }
    EXPECT_TRUE(std::filesystem::exists(path));
    SerializationManager::DeleteFile("Player");
    EXPECT_FALSE(SerializationManager::IsFileSaved("Player"));
}

TEST_F(SaveFiles, WritesTheFormatByteForByte) {
    ForeignStream expected(1);
    // The ids run on in the order of first mention: root 1, library 2, text 3, list 4, array 5.
    // The list is referred to before its own record appears.
    expected.Library(2, "Emberside").Kitchen(1, 2).String(3, R"({"1":2})").Reference(4).List(4, 5, 2).Array(5, {6, 1});
    EXPECT_EQ(serializer.Serialize(kKitchen), expected.End());
    EXPECT_EQ(serializer.Serialize(std::string("é")), ForeignStream(1).String(1, "é").End());

    ForeignStream player(1);
    player.Library(2, "Emberside").Class(5, 1, "PlayerData", kPlayerMembers);
    // First one kind for each of the eleven members, then the details of those that need them, in
    // member order: six numbers, the two structures with their library, the flag and the list.
    player.Bytes({1, 0, 0, 0, 0, 0, 0, 4, 4, 0, 3}).Bytes({8, 8, 8, 8, 11, 11});
    player.Texts({"Vector3"}).Ints({2}).Texts({"Quaternion"}).Ints({2}).Bytes({1}).Texts({ForeignStream::kList});
    player.Ints({2}).String(3, kPlayer.name).Ints({1234, 9, 41, 205}).Floats({170.5f, 5});
    player.Reference(4).Reference(5).Bytes({1}).Reference(6);
    player.Class(5, 4, "Vector3", {"x", "y", "z"}).Bytes({0, 0, 0, 11, 11, 11}).Ints({2}).Floats({1.5f, -2, 30});
    player.Class(5, 5, "Quaternion", {"x", "y", "z", "w"}).Bytes({0, 0, 0, 0, 11, 11, 11, 11}).Ints({2});
    player.Floats({0, 0.6f, 0, 0.8f}).List(6, 7, 3).Array(7, {5, 0, 2});
    EXPECT_EQ(serializer.Serialize(kPlayer), player.End());
}

TEST(SavePath, IsTheDataPathFollowedDirectlyByTheName) {
    // Saves already on devices were written so: with a data path that lacks its slash they lie beside the folder.
    const TemporaryFolder folder;
    Application app({.contentPath = TestContentPath(), .dataPath = folder.Path() + "emberside"});
    SerializationManager::Save(kKitchen, "KitchenData");
    EXPECT_TRUE(std::filesystem::exists(folder.Path() + "embersideKitchenData.meta"));
    EXPECT_EQ(SerializationManager::Load<KitchenData>("KitchenData"), kKitchen);
}

TEST_F(SaveFiles, ReadsAPlayerFromAWriterThatNestsValuesAndKeepsSpareCapacity) {
    ForeignStream in(1);
    in.Library(2, "Some Game, Version=0.0.0.0").Library(3, "Some Maths");
    in.Class(5, 1, "PlayerData", kPlayerMembers);
    in.Bytes({1, 0, 0, 0, 0, 0, 0, 4, 4, 0, 3}).Bytes({8, 8, 8, 8, 11, 11});
    in.Texts({"Vector3"}).Ints({3}).Texts({"Quaternion"}).Ints({3}).Bytes({1}).Texts({ForeignStream::kList}).Ints({2});
    in.String(4, kPlayer.name).Ints({1234, 9, 41, 205}).Floats({170.5f, 5});
    // The position stands in the place of its value instead of behind a reference, and carries a
    // negative id.
    in.Class(5, -5, "Vector3", {"x", "y", "z"}).Bytes({0, 0, 0, 11, 11, 11}).Ints({3}).Floats({1.5f, -2, 30});
    // Members declared as plain objects carry their type with each value.
    in.Library(9, "Declared late").Class(5, -6, "Quaternion", {"w", "x", "y", "z"}).Bytes({2, 2, 2, 2}).Ints({9});
    for (const float component : {0.8f, 0.0f, 0.6f, 0.0f}) in.Bytes({8, 11}).Floats({component});
    // The array has four places and the list a size of 3, so the trailing 4 is spare capacity and
    // must not reach the menu.
    in.Bytes({1}).Reference(7).List(7, 8, 3).Array(8, {5, 0, 2, 4});
    EXPECT_EQ(serializer.Deserialize<PlayerData>(in.End()), kPlayer);
}

TEST_F(SaveFiles, ReadsRecordsInAnyOrderWithSharedClassesAndNulls) {
    ForeignStream in(40);
    // Object 40 is the root, yet its array and list come before it and its text after it, so a
    // reference may point either way in the stream.
    in.Bytes({7}).Ints({10}).Bytes({0}).Ints({1, 2}).Bytes({0, 8}).Ints({6, 1});  // The general array record.
    in.List(20, 10, 2, "System.Collections.Generic.List`1[[System.Int32, System.Private.CoreLib]]");
    in.Library(1, "Other").Kitchen(30, 1).Null().Null();
    in.Bytes({1}).Ints({40, 30}).Reference(50).Reference(20);  // The root borrows the class of object 30.
    std::string bytes = in.String(50, R"({"1":2})").End();
    EXPECT_EQ(serializer.Deserialize<KitchenData>(bytes), kKitchen);
    // Overwrites the low byte of the root id, 40 with 30. Object 30 holds two nulls, which load as
    // the defaults.
    bytes[1] = 30;
    EXPECT_EQ(serializer.Deserialize<KitchenData>(bytes), KitchenData{});
}

TEST_F(SaveFiles, HostileFilesLoadAsNothingAndAreKeptAsTheyWere) {
    // An opening whose first value is null already, so a case supplies only the second value and
    // what follows it.
    const auto kitchen = [] { return ForeignStream(1).Library(2, "L").Kitchen(1, 2).Null(); };
    ForeignStream deep = kitchen();
    // Each record is the second value of the one before it. That nests 199,990 deep and could
    // exhaust the stack of a reader that recursed per record.
    for (int id = 10; id < 200'000; ++id) deep.Bytes({1}).Ints({id, 1}).Null();
    // Each of these would read, but makes the reader hold far more than the stream's own size.
    ForeignStream strings = kitchen().Null();
    for (int id = 10; id < 1000; ++id) strings.String(id, "");
    ForeignStream libraries = kitchen().Null();
    for (int id = 10; id < 1000; ++id) libraries.Library(id, "");
    std::vector<std::string_view> members = {"buyableItems", "kitchenMenu"};
    members.resize(100, "");
    ForeignStream wide = ForeignStream(1).Library(2, "L").Class(5, 1, "KitchenData", members);
    wide.Bytes(std::vector(members.size(), 1)).Ints({2});  // All strings, and all null.
    for (std::size_t member = 0; member < members.size(); ++member) wide.Null();
    // The huge cases announce 2,147,483,647 entries or bytes with nothing behind them, so a reader
    // that reserved the room first would be caught. In the cycle, list 3 names itself as its
    // array.
    const std::pair<const char*, std::string> cases[] = {
        {"empty", ""},
        {"another kind of record", serializer.Serialize(kPlayer)},
        {"unknown root class", ForeignStream(1).Library(2, "L").Kitchen(1, 2, "KitchenData2").Null().Null().End()},
        {"unknown class beside the root", kitchen().Null().Class(4, 9, "System.Diagnostics.Process", {}).End()},
        {"undeclared library", ForeignStream(1).Kitchen(1, 2).Null().Null().End()},
        {"dangling reference", kitchen().Reference(3).End()},
        {"cycle", kitchen().Reference(3).List(3, 3, 0).End()},
        {"id used twice", kitchen().Null().String(1, "x").End()},
        {"list longer than its array", kitchen().Reference(3).List(3, 4, 2).Array(4, {1}).End()},
        {"negative list size", kitchen().Reference(3).List(3, 4, -1).Array(4, {1}).End()},
        {"huge array", kitchen().Bytes({15}).Ints({3, INT_MAX}).Bytes({8}).End()},
        {"huge class", kitchen().Bytes({4}).Ints({3}).Texts({"C"}).Ints({INT_MAX}).End()},
        {"huge string", kitchen().Bytes({6}).Ints({3}).Bytes({255, 255, 255, 255, 7}).End()},
        {"not UTF-8", kitchen().Null().String(3, "\xC0\xAF").End()},
        {"endless nesting", deep.Null().End()},
        {"a thousand records", strings.End()},
        {"a thousand libraries", libraries.End()},
        {"a hundred members", wide.End()},
    };
    EXPECT_FALSE(SerializationManager::Load<KitchenData>("Player"));
    EXPECT_THAT(log.lines, ElementsAre()) << "a missing file is no error";
    // The same opening loads when it is completed properly, so the refusals below come from what
    // the cases change.
    Put(kitchen().Null().End());
    ASSERT_TRUE(SerializationManager::Load<KitchenData>("Player"));
    ASSERT_TRUE(std::filesystem::exists(path)) << "a good file stays";

    // Each is kept under a number of its own, so that none is written over, by the next save or the next damage.
    int number = 0;
    for (const auto& [what, bytes] : cases) {
        log.lines.clear();
        Put(bytes);
        EXPECT_FALSE(SerializationManager::Load<KitchenData>("Player")) << what;
        const std::string kept = fmt::format("{}.damaged-{}", path, ++number);
        EXPECT_THAT(log.lines, ElementsAre("Failed to load Data", "Kept the unreadable file as " + kept)) << what;
        EXPECT_FALSE(std::filesystem::exists(path)) << what;
    }
    // The copies are compared only after all the loads, when a later one could have replaced an
    // earlier one.
    number = 0;
    for (const auto& [what, bytes] : cases) {
        EXPECT_TRUE(BytesOf(fmt::format("{}.damaged-{}", path, ++number)) == bytes) << what << " is not kept whole";
    }
}

TEST_F(SaveFiles, EachFileMayWeighWhatItsRecordCanNeedAndNoMore) {
    ExpectBound<PlayerData>("Player", [](std::string text) { return PlayerData{.name = std::move(text)}; });
    ExpectBound<KitchenData>("KitchenData",
                             [](std::string text) { return KitchenData{.buyableItems = std::move(text)}; });
    ExpectBound<std::string>("Localization", [](std::string text) { return text; });
    // Header and length prefix come on top of the text, so the bound has to be wider than the body
    // limit alone.
    EXPECT_LE(serializer.Serialize(std::string(HttpClient::kMaxBodyBytes, 'x')).size(), kMaxSaveFileBytes<std::string>)
        << "the largest download must fit in its cache";

    // A terabyte that were read would not fit in memory.
    Put("");
    // Only the size is set and no content is written, so the refusal has to come from the size and
    // not from reading.
    std::filesystem::resize_file(path, std::uintmax_t{1} << 40);
    EXPECT_FALSE(SerializationManager::Load<PlayerData>("Player"));
}

TEST_F(SaveFiles, SurvivesEveryCutAndFlippedByte) {
    Damage(kPlayer);
    Damage(kKitchen);
    Damage(std::string("Key,English,Français\nplay,Play,Jouer\n"));
}

TEST_F(SaveFiles, AbsurdValuesNeverReachTheGame) {
    PlayerData absurd = kPlayer;
    absurd.cash = INT_MAX;
    absurd.day = INT_MIN;
    absurd.playerRating = NAN;
    absurd.playerLevel = INFINITY;
    absurd.playerRotation *= 3;
    absurd.menuItems = {7, 3, -1, 3, 6};
    const PlayerData loaded = SavedAndLoaded(absurd).value();
    // Staying below half the range leaves room to add to the cash without overflow.
    EXPECT_LT(loaded.cash, INT_MAX / 2);
    EXPECT_EQ(loaded.day, 1);
    EXPECT_EQ(loaded.playerRating, 0);
    // The product grows with the square of the level, 75,750 at level 100, and has to fit into an
    // int.
    EXPECT_LT(loaded.playerLevel * 7.5 * (loaded.playerLevel + 1), INT_MAX);
    // Three times the unit rotation has to come back normalised.
    EXPECT_NEAR(glm::length(loaded.playerRotation), 1, 1e-5);
    // 7 and -1 name no dish and the second 3 is a repeat.
    EXPECT_THAT(loaded.menuItems, ElementsAre(3, 6));
    EXPECT_THAT(SavedAndLoaded(KitchenData{.kitchenMenu = {99, 0}})->kitchenMenu, ElementsAre(0));

    // One bad coordinate discards the whole position, although x and z are fine, and clears the
    // flag that was saved as true.
    for (const float far : {NAN, -INFINITY, 1e20f}) {
        absurd.playerPosition.y = far;
        const PlayerData respawned = SavedAndLoaded(absurd).value();
        EXPECT_EQ(respawned.playerPosition, glm::vec3(0));
        EXPECT_FALSE(respawned.isFirstSpawn);
    }
}

TEST_F(SaveFiles, AFailedSaveLeavesTheOldFileWhole) {
    SerializationManager::Save(kPlayer, "Player");
    // A limit on file sizes is a full disk that even a privileged user runs into.
    rlimit normal{};
    getrlimit(RLIMIT_FSIZE, &normal);
    // Only the soft limit drops, to 100 bytes, fewer than a player's member names alone take up.
    // With the hard limit kept, the old value can be set again.
    const rlimit full{.rlim_cur = 100, .rlim_max = normal.rlim_max};
    // Passing the limit raises SIGXFSZ, which ends the process by default; ignored, it becomes a
    // failed write that the save can report.
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    log.lines.clear();
    setrlimit(RLIMIT_FSIZE, &full);
    SerializationManager::Save(PlayerData{}, "Player");
    // Limit and handler are restored before the checks, as the limit holds for every file the
    // process writes.
    setrlimit(RLIMIT_FSIZE, &normal);
    std::signal(SIGXFSZ, handler);

    EXPECT_THAT(log.lines, ElementsAre("Saved Files Path: " + path, testing::HasSubstr("Player.meta")));
    EXPECT_EQ(SerializationManager::Load<PlayerData>("Player"), kPlayer);
}

}  // namespace
}  // namespace ember
