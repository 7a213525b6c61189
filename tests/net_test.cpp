// Network play's foundation: the message reader, input lines, the handshake and seats, the
// state checksum, and two ENet hosts talking over 127.0.0.1.

#include "battlefield/grid.h"
#include "core/game_state.h"
#include "net/checksum.h"
#include "net/input_line.h"
#include "net/messages.h"
#include "net/seats.h"
#include "platform/network.h"
#include "setup/network_deployment.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>

using namespace tk;
using namespace tk::net;
using platform::Key;

namespace {

// Only key is set; kind, position and button keep InputEvent's defaults, so the cases below use
// this for key presses and mouse() for everything else.
InputEvent key(Key k) {
    InputEvent e;
    e.key = k;
    return e;
}

// The key keeps its default. The cases below show the screen's bounds: x from 0 to 1023 and y from
// 0 to 767 are accepted, and "click 1024 0" is refused.
InputEvent mouse(InputEvent::Kind kind, int x, int y, int button) {
    InputEvent e;
    e.kind = kind;
    e.x = x;
    e.y = y;
    e.button = button;
    return e;
}

// One of each kind, with values at their bounds.
std::vector<Message> examples() {
    // Values at the edges: an all-ones seed, list 0 with two entries, list 3 filled to
    // kListPlaces, and lists 1 and 2 left empty, so empty, short and full lists all round-trip.
    BattleSetup setup;
    setup.seed = 0xFFFFFFFFu;
    setup.robot_lists[0] = {{0, false}, {12, true}};
    setup.robot_lists[3] = std::vector<RobotChoice>(kListPlaces, RobotChoice{5, true});
    setup.landscape = 0x0123456789ABCDEFull;
    // Carriage return and line feed inside the scenario bytes: this field has to carry control
    // bytes, unlike chat text, which refuses them.
    setup.scenario = {'0', '\r', '\n'};
    Landscape land;
    // 5000 picture bytes and 3784 terrain bytes, the same terrain size that flaches_land writes
    // for an open landscape.
    land.picture.assign(5000, 0x42);
    land.terrain.assign(3784, 0);
    // Each kind appears at least once, and most appear twice: with values at their limits (the
    // all-ones token, a chat of exactly kMaxChatText, kMaxRobots placed robots) and empty or
    // default-constructed, so zero values must encode and read back too.
    return {
        Hello{kProtocolVersion, "0.1.0", 0xFEDCBA9876543210ull, 0},
        Hello{7, "", 1, 0xFFFFFFFFFFFFFFFFull},
        SeatGrant{3, 42},
        Refusal{RefusalReason::Catalogue, "(Roboterkatalog verschieden|robot catalogue differs)"},
        Refusal{RefusalReason::BadMessage, ""},
        setup,
        BattleSetup{},
        land,
        Input{1, 17, 123456, key(Key::Space)},
        Input{3, 0, 0, mouse(InputEvent::Kind::Click, 1023, 767, 2)},
        Input{0, 9, 2, mouse(InputEvent::Kind::Move, 0, 0, 0)},
        Input{2, 9, 2, mouse(InputEvent::Kind::Button, 0, 0, 2)},
        Checksum{0xFFFFFFFFu, -10, 0xCBF29CE484222325ull},
        TakeOver{2, true, 99},
        TakeOver{2, false, 120},
        Chat{1, "gg, Grüße!"},
        Chat{0, std::string(kMaxChatText, 'x')},
        End{EndReason::HostLeaves, -1},
        End{EndReason::BattleOver, 3},
        OutOfSync{5, 1200, 2, 1, 2},
        Replay{41, 2, ReplayKind::Input, mouse(InputEvent::Kind::Click, 5, 6, 1)},
        Replay{42, 1, ReplayKind::TakeOver, {}},
        Replay{0xFFFFFFFFu, 3, ReplayKind::GiveBack, {}},
        CatchUp{700, {699, -1, 12, 0}},
        LandscapeWanted{0xFEDCBA9876543210ull},
        SetupChoice{1, 1, 14},
        SetupChoice{3, 5, 0},
        SetupView{2,
                  9999,
                  3,
                  std::vector<SetupRow>(kListPlaces, SetupRow{12, true, 2}),
                  {0, 1, 2, 3},
                  0xFEDCBA9876543210ull},
        SetupView{},
        PlaceAsk{23, 12, 3, 300, PlaceRefusal::Forbidden,
                 std::vector<PlacedRobot>(kMaxRobots, PlacedRobot{23, 12, 3, 34, 26, 359}), true,
                 34, 26, 0, 0},
        PlaceAsk{},
        Placement{3, 23, 34, 26, 359, true},
        Placement{},
    };
}

// Copies the characters byte for byte, so plain text such as an HTTP request line can be fed to
// the message reader.
std::vector<std::uint8_t> bytes_of(std::string_view s) {
    return {s.begin(), s.end()};
}

} // namespace

// Each example must encode to at least a header, with its type at byte 4 after the four length
// bytes. It must decode to an equal message and re-encode to the very same bytes, so every message
// has exactly one encoding.
TEST(NetMessages, EveryKindRoundTrips) {
    for (const Message& m : examples()) {
        const auto bytes = encode(m);
        ASSERT_GE(bytes.size(), kHeaderBytes);
        EXPECT_EQ(bytes[4], static_cast<std::uint8_t>(message_type(m)));
        const ReadResult r = read_message(bytes);
        ASSERT_TRUE(r.message) << "type " << int(bytes[4]) << ": " << r.refusal;
        EXPECT_TRUE(*r.message == m) << "type " << int(bytes[4]);
        EXPECT_EQ(encode(*r.message), bytes);
    }
}

TEST(NetMessages, IntegersAreLittleEndian) {
    // Traced: the 22 bytes start with 18, 0, 0, 0, the length counting the bytes after its own
    // field (22 - 4). Then come type 7, the uint32 as 4 3 2 1, -2 as FE FF FF FF in two's
    // complement, and the uint64 with its bytes reversed.
    const auto b = encode(Checksum{0x01020304u, -2, 0x1112131415161718ull});
    const std::vector<std::uint8_t> want{18,   0,    0,    0,    7,    4,    3,    2,
                                         1,    0xFE, 0xFF, 0xFF, 0xFF, 0x18, 0x17, 0x16,
                                         0x15, 0x14, 0x13, 0x12, 0x11, 0};
    EXPECT_EQ(b, want);
}

// Every prefix is refused with a reason, from the empty one up to one byte short, so no field may
// be read past the end.
TEST(NetMessages, EveryCutOffMessageIsRefused) {
    for (const Message& m : examples()) {
        const auto bytes = encode(m);
        for (std::size_t n = 0; n < bytes.size(); ++n) {
            const std::span<const std::uint8_t> part(bytes.data(), n);
            const ReadResult r = read_message(part);
            ASSERT_FALSE(r.message) << "type " << int(bytes[4]) << " cut to " << n;
            EXPECT_FALSE(r.refusal.empty());
        }
        // The length field made to fit the cut: the fields inside run short instead.
        if (bytes.size() > kHeaderBytes) {
            auto cut = bytes;
            cut.pop_back();
            cut[0] = static_cast<std::uint8_t>(cut[0] - 1);
            if (cut[0] != 0xFF) {
                EXPECT_FALSE(read_message(cut).message) << int(bytes[4]);
            }
        }
    }
}

TEST(NetMessages, BadBytesAreRefusedWithAReason) {
    // Overwrites one byte. at() throws on a wrong offset, so a case whose layout has shifted fails
    // loudly instead of writing past the buffer.
    auto with = [](const Message& m, std::size_t at, std::uint8_t value) {
        auto b = encode(m);
        b.at(at) = value;
        return b;
    };
    // Appends one byte and raises the length to match it, so the only fault left is a byte after a
    // complete message.
    auto longer = [](const Message& m) {
        auto b = encode(m);
        b.push_back(0);
        b[0] = static_cast<std::uint8_t>(b[0] + 1);
        return b;
    };
    auto chat_of = [](std::string text) {
        Chat c{0, std::move(text)};
        return encode(c);
    };
    BattleSetup one_robot;
    one_robot.robot_lists[0] = {{1, false}};
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
        const char* reason; // a piece of the refusal
    };
    // The length bytes F0 FF FF 7F read little-endian as 0x7FFFFFF0. The buffer is padded to only
    // 64 bytes, so the refusal has to come from the declared size, not from running out of data.
    std::vector<std::uint8_t> huge{0xF0, 0xFF, 0xFF, 0x7F, 9};
    huge.resize(64);
    // Length 0x00010000 with 0x10004 bytes in all: four length bytes plus exactly 65536. The data
    // agrees with the header, and only the size rule can refuse it.
    std::vector<std::uint8_t> big_chat{0, 0, 1, 0, 9};
    big_chat.resize(0x10004);
    // The offsets passed to with() follow each message's layout: byte 5 is the first byte after
    // the type (a seat, a refusal reason or an end reason here). Changing a field's order or width
    // moves these offsets and the reasons found.
    const Case cases[] = {
        {"empty", {}, "shorter"},
        {"garbage", bytes_of("GET / HTTP/1.1\r\n"), "type"},
        {"unknown type", {1, 0, 0, 0, 0}, "unknown message type 0"},
        {"type past the last", {1, 0, 0, 0, 19}, "unknown message type 19"},
        {"a length of 2 GiB", huge, "larger than 65536"},
        {"a chat of 64 KiB", big_chat, "larger than 65536"},
        {"length says less", with(Checksum{}, 0, 5), "length 5"},
        {"a byte after the message", longer(End{}), "after the message"},
        {"seat 4", with(SeatGrant{1, 1}, 5, 4), "seat 4"},
        {"a setup choice of nothing", with(SetupChoice{}, 6, 0), "setup choice 0"},
        {"a control past CPU+", with(SetupView{0, 0, 0, {SetupRow{}}, {}}, 12, 3), "control 3"},
        {"a robot past the last", with(Placement{}, 6, kMaxRobots), "robot 24"},
        {"a field beyond the grid", with(Placement{}, 7, kFieldColumns), "field column 35"},
        {"a facing of 360", with(Placement{0, 0, 0, 0, 359, false}, 9, 104), "facing 360"},
        {"a robot shown on no field",
         with(PlaceAsk{0, 0, 0, 0, PlaceRefusal::None, {PlacedRobot{}}, false, 0, 0, 0, 0}, 16,
              kFieldRows),
         "field row 27"},
        {"input for seat 9", with(Input{0, 0, 0, key(Key::A)}, 5, 9), "seat 9"},
        {"a yes/no byte of 2", with(TakeOver{0, true, 0}, 6, 2), "yes/no"},
        {"refusal reason 0", with(Refusal{RefusalReason::Full, "x"}, 5, 0), "refusal reason"},
        {"end reason 3", with(End{}, 5, 3), "end reason"},
        {"robot type 13", with(one_robot, 10, 13), "robot type 13"},
        {"seven robots on a list", with(BattleSetup{}, 9, 7), "7 robots"},
        {"chat too long", chat_of(std::string(kMaxChatText + 1, 'a')), "longer than 120"},
        {"chat with a line break", chat_of("a\nb"), "not printable"},
        {"chat with an escape", chat_of("\x1b[2J"), "not printable"},
        {"chat cut inside a letter", chat_of("\xC3"), "not printable"},
        {"chat with an overlong slash", chat_of("\xC0\xAF"), "not printable"},
        {"chat with a surrogate", chat_of("\xED\xA0\x80"), "not printable"},
        {"game version with a tab", encode(Hello{1, "0.1\t", 0, 0}), "not printable"},
        {"input that is no line", with(Input{0, 0, 0, key(Key::A)}, 19, 'X'), "input line"},
        {"click beyond the screen",
         [] {
             auto b = encode(Input{0, 0, 0, mouse(InputEvent::Kind::Click, 1023, 5, 1)});
             // One digit changes and the line keeps its length, so only the screen bound can
             // refuse it, not the message framing.
             b[27] = '4'; // "click 1024 5 left"
             return b;
         }(),
         "input line"},
    };
    // The refusal text has to contain each fragment, so changing the reader's wording breaks these
    // cases.
    for (const Case& c : cases) {
        const ReadResult r = read_message(c.bytes);
        EXPECT_FALSE(r.message) << c.what;
        EXPECT_NE(r.refusal.find(c.reason), std::string::npos) << c.what << ": " << r.refusal;
    }
}

// parse_input_line accepts only events the battle takes, and input_line writes them back in one
// form: a click without a button becomes "left", key names are lower-cased, and runs of spaces
// collapse. Comments, tabs, pacing lines and numbers too large to fit are refused.
TEST(NetInputLines, ScriptLinesReadBackAndNothingElse) {
    struct Case {
        const char* line;
        bool good;
        const char* canonical; // as written back; nullptr: the line itself
    };
    const Case cases[] = {
        {"key space", true, nullptr},
        {"key F1", true, "key f1"},
        {"click 10 20", true, "click 10 20 left"},
        {"click 0 767 right", true, nullptr},
        {"click 5 5 middle", true, nullptr},
        {"move 1023 0", true, nullptr},
        {"button 2", true, nullptr},
        {"  key   a  ", true, "key a"},
        {"", false, nullptr},
        {"wait 100", false, nullptr}, // pacing, not an input
        {"key", false, nullptr},
        {"key nosuchkey", false, nullptr},
        {"key a b", false, nullptr},
        {"click 1024 0", false, nullptr}, // off the screen
        {"click -1 0", false, nullptr},
        {"click 1 2 up", false, nullptr},
        {"move 1 2 left", false, nullptr},
        {"button 0", false, nullptr},
        {"button 1x", false, nullptr},
        {"click 99999999999 1", false, nullptr},
        {"key\ta", false, nullptr},
        {"# note", false, nullptr},
    };
    for (const Case& c : cases) {
        const auto e = parse_input_line(c.line);
        EXPECT_EQ(e.has_value(), c.good) << c.line;
        if (e) {
            // A case with nullptr must already be in that form, so it comes back unchanged.
            EXPECT_EQ(input_line(*e), c.canonical ? c.canonical : c.line);
        }
    }
}

TEST(NetHandshake, AMismatchIsRefusedNamingWhatDiffers) {
    // check_hello gives nothing when the versions agree, and otherwise a Refusal with a reason and
    // a text naming what differs.
    const Versions ours{kProtocolVersion, "0.1.0", 0xABCD};
    EXPECT_FALSE(check_hello(ours, hello(ours)));
    struct Case {
        Hello theirs;
        RefusalReason reason;
        const char* names;
    };
    const Case cases[] = {
        {Hello{kProtocolVersion + 1, "0.1.0", 0xABCD, 0}, RefusalReason::ProtocolVersion,
         "protocol version"},
        {Hello{kProtocolVersion, "0.2.0", 0xABCD, 0}, RefusalReason::GameVersion,
         "game version differs): 0.1.0 / 0.2.0"},
        {Hello{kProtocolVersion, "0.1.0", 0xABCE, 0}, RefusalReason::Catalogue, "robot catalogue"},
    };
    for (const Case& c : cases) {
        const auto r = check_hello(ours, c.theirs);
        ASSERT_TRUE(r) << c.names;
        EXPECT_EQ(r->reason, c.reason);
        EXPECT_NE(r->text.find(c.names), std::string::npos) << r->text;
        // The joining side checks the host's answer the same way and refuses too.
        const Versions theirs{c.theirs.protocol, c.theirs.game_version, c.theirs.catalogue};
        // Swapping the roles refuses as well, so either side can detect the mismatch on its own.
        EXPECT_TRUE(check_hello(theirs, hello(ours)));
        // And the refusal itself travels.
        EXPECT_TRUE(read_message(encode(*r)).message);
    }
    // The seats refuse the same and give no seat.
    Seats seats(ours, 1);
    const auto d = seats.join(5, cases[1].theirs);
    EXPECT_FALSE(d.seat);
    EXPECT_FALSE(seats.seat_of(5));
    EXPECT_TRUE(std::holds_alternative<Refusal>(d.answer));
}

TEST(NetSeats, FourSeatsRejoinByTokenAndInputOnlyForOwnSeat) {
    const Versions ours{kProtocolVersion, "0.1.0", 7};
    Seats seats(ours, 12345);
    std::array<std::uint64_t, kSeats> token{};
    // The first three peers get seats 1, 2 and 3 in join order, each with a nonzero rejoin token.
    // token is indexed by seat, so its element 0 stays unused.
    for (int peer = 0; peer < 3; ++peer) {
        const auto d = seats.join(peer, hello(ours));
        ASSERT_EQ(d.seat, peer + 1);
        const auto& grant = std::get<SeatGrant>(d.answer);
        EXPECT_EQ(grant.seat, peer + 1);
        EXPECT_NE(grant.rejoin_token, 0u);
        token[static_cast<std::size_t>(peer + 1)] = grant.rejoin_token;
    }
    EXPECT_NE(token[1], token[2]);
    // A fifth machine.
    const auto fifth = seats.join(9, hello(ours));
    EXPECT_FALSE(fifth.seat);
    EXPECT_EQ(std::get<Refusal>(fifth.answer).reason, RefusalReason::Full);

    // Seat 2's machine drops: its seat is held, not given away.
    seats.leave(1);
    EXPECT_TRUE(seats.taken(2));
    EXPECT_FALSE(seats.present(2));
    EXPECT_EQ(std::get<Refusal>(seats.join(9, hello(ours)).answer).reason, RefusalReason::Full);
    EXPECT_EQ(std::get<Refusal>(seats.join(9, hello(ours, 777)).answer).reason,
              RefusalReason::UnknownToken);
    // A token whose machine is still there.
    EXPECT_EQ(std::get<Refusal>(seats.join(9, hello(ours, token[3])).answer).reason,
              RefusalReason::SeatInUse);
    // Back with its token, under a new peer number: the same seat.
    const auto back = seats.join(6, hello(ours, token[2]));
    EXPECT_EQ(back.seat, 2);
    EXPECT_TRUE(back.rejoined);
    EXPECT_EQ(std::get<SeatGrant>(back.answer).rejoin_token, token[2]);
    EXPECT_TRUE(seats.present(2));

    // Input and chat: own seat only; the host's seat and strangers' are refused.
    const Input own{2, 10, 0, key(Key::Space)};
    EXPECT_FALSE(seats.check_input(6, own));
    // Peer 6 now holds seat 2 and may not claim seats 1 or 0. Peer 0 holds seat 1, and peers 1
    // (gone since the rejoin) and 42 hold nothing, so none of them may speak for seat 2.
    for (auto [peer, seat] : {std::pair{6, 1}, {6, 0}, {0, 2}, {1, 2}, {42, 2}}) {
        const Input other{static_cast<std::uint8_t>(seat), 10, 0, key(Key::Space)};
        const auto r = seats.check_input(peer, other);
        ASSERT_TRUE(r) << peer << " for " << seat;
        EXPECT_EQ(r->reason, RefusalReason::WrongSeat);
    }
    // Peer 0 holds seat 1: chat signed with seat 1 passes, and chat signed with seat 3 is refused.
    EXPECT_FALSE(seats.check_chat(0, Chat{1, "hi"}));
    EXPECT_TRUE(seats.check_chat(0, Chat{3, "hi"}));
}

TEST(NetChecksum, FollowsTheRulesTablesAndNothingElse) {
    // FNV-1a's published values.
    Fnv1a empty;
    // An empty hash gives the FNV-1a 64-bit offset basis, and one byte 'a' gives the standard test
    // value, so the hash follows the standard constants.
    EXPECT_EQ(empty.value(), 0xCBF29CE484222325ull);
    Fnv1a a;
    a.byte('a');
    EXPECT_EQ(a.value(), 0xAF63DC4C8601EC8Cull);

    test::neue_schlacht();
    test::roboter(0, "DozoVir", 0, 0, 3, 4);
    test::roboter(1, "Hawk", 1, test::kComputer, 20, 10);
    // The same state hashes the same twice, so computing the checksum has no effect on what it
    // hashes.
    const std::uint64_t start = state_checksum(G);
    EXPECT_EQ(state_checksum(G), start);
    EXPECT_NE(catalogue_checksum(), 0u);

    struct Case {
        const char* what;
        std::function<void()> change;
        bool counts;
    };
    // What decides the battle counts: clock, turn, armour, orders, events, smoke, sightings.
    // Language, messages, controls and drawing do not, so machines that differ only in view or
    // settings still agree.
    const Case cases[] = {
        {"clock", [] { ++G.zeitnowG; }, true},
        {"whose turn", [] { G.n = 1; }, true},
        {"a time account", [] { G.zeit[1] += 1; }, true},
        {"a zone's armour", [] { G.zone[0][3] -= 1; }, true},
        {"a pending move", [] { G.befehlmove[0] = Befehl::Gehen; }, true},
        {"an event", [] { G.ev_zeit[0] = 120; }, true},
        {"smoke", [] { G.rauch_bis[5][6] = 140; }, true},
        {"the shot record", [] { G.schaden_tab[2][1] = 3; }, true},
        {"a side's sighting of a robot", [] { G.gesichtet_uhr[3][1] = 77; }, true},
        {"a field a side looked over", [] { G.erkundet_uhr[1][20][4] = 60; }, true},
        {"language",
         [] {
             G.englisch = 0;
             G.sprache = "de";
         },
         false},
        {"a message line", [] { G.meldung[2] = "hallo"; }, false},
        {"controls", [] { G.steuerart[0] = 2; }, false},
        {"drawing",
         [] {
             G.flug_dx[0] = 5;
             G.frame_zaehler = 9;
         },
         false},
    };
    // Each case copies the whole GameState, makes one change, compares and restores, so the cases
    // stay independent. The check after the loop proves that the restores were complete.
    for (const Case& c : cases) {
        const GameState saved = G;
        c.change();
        EXPECT_EQ(state_checksum(G) != start, c.counts) << c.what;
        G = saved;
    }
    EXPECT_EQ(state_checksum(G), start);

    // Moving one byte from one text to the next is a change.
    Fnv1a ab_c, a_bc;
    ab_c.text("ab");
    ab_c.text("c");
    a_bc.text("a");
    a_bc.text("bc");
    EXPECT_NE(ab_c.value(), a_bc.value());
    const std::vector<std::uint8_t> pic{1, 2, 3}, dat{4};
    const std::vector<std::uint8_t> pic2{1, 2}, dat2{3, 4};
    EXPECT_NE(landscape_checksum(pic, dat), landscape_checksum(pic2, dat2));
}

// The chat line takes the window's keys only while it is open (T opens it), so that no typed
// letter becomes an input of the battle.
TEST(NetChatTyping, TakesKeysOnlyWhileOpenAndGivesTheLine) {
    using C = platform::ChatTyping;
    const auto runter = [](C::TypedKey k) { return C::Event{C::Kind::KeyDown, k, {}}; };
    const auto text = [](std::string_view t) { return C::Event{C::Kind::Text, {}, t}; };
    // While closed, take() returns false, so the caller passes the event on to the game.
    C c(8);
    // Closed: the game's keys and text stay the game's.
    EXPECT_FALSE(c.take(runter(C::TypedKey::Other)));
    EXPECT_FALSE(c.take(runter(C::TypedKey::Return)));
    EXPECT_FALSE(c.take(text("a")));
    EXPECT_FALSE(c.open());
    // T opens it; its own letter is not typed.
    EXPECT_TRUE(c.take(runter(C::TypedKey::Open)));
    EXPECT_TRUE(c.open());
    // The text event that comes with the opening key is swallowed rather than added to the line.
    EXPECT_TRUE(c.take(text("t")));
    for (std::string_view t : {"h", "i", "ü", "!"})
        EXPECT_TRUE(c.take(text(t)));
    EXPECT_EQ(c.text(), "hiü!");
    // Every key is taken while open, releases and other keys too; the other events are not.
    EXPECT_TRUE(c.take(C::Event{C::Kind::KeyUp, {}, {}}));
    EXPECT_TRUE(c.take(runter(C::TypedKey::Other)));
    // A default Event is neither a key nor text, and it passes through even while the line is
    // open.
    EXPECT_FALSE(c.take(C::Event{}));
    // Backspace takes a whole letter, its UTF-8 bytes with it.
    EXPECT_TRUE(c.take(runter(C::TypedKey::Backspace)));
    EXPECT_TRUE(c.take(runter(C::TypedKey::Backspace)));
    EXPECT_EQ(c.text(), "hi");
    // Beyond its size nothing more goes in.
    for (std::string_view t : {"12345", "678"})
        c.take(text(t));
    // "hi12345" holds 7 bytes. "678" would make 10, past the size of 8, so that text is dropped
    // whole rather than cut to fit.
    EXPECT_EQ(c.text(), "hi12345");
    // Return closes the line but keeps its text, which the caller reads as the message sent;
    // Escape instead empties it.
    EXPECT_TRUE(c.take(runter(C::TypedKey::Return)));
    EXPECT_EQ(c.result(), C::Step::Sent);
    EXPECT_FALSE(c.open());
    EXPECT_EQ(c.text(), "hi12345");
    // Escape drops the line.
    c.take(runter(C::TypedKey::Open));
    c.take(text("x"));
    c.take(text("y"));
    EXPECT_TRUE(c.take(runter(C::TypedKey::Escape)));
    EXPECT_EQ(c.result(), C::Step::Dropped);
    EXPECT_EQ(c.text(), "");
    // Once closed again, text goes back to the game.
    EXPECT_FALSE(c.take(text("z")));
}

TEST(NetAddresses, HostAndJoinForms) {
    using platform::NetAddress;
    // A bare port means no host address. Port 0, 65536, a missing part, spaces and a third field
    // are refused. A join address needs both host and port, with port 0 refused.
    EXPECT_EQ(platform::host_address("7353"), (NetAddress{"", 7353}));
    EXPECT_EQ(platform::host_address("127.0.0.1:9000"), (NetAddress{"127.0.0.1", 9000}));
    EXPECT_EQ(platform::join_address("example-host.lan:1"), (NetAddress{"example-host.lan", 1}));
    for (const char* bad : {"", "0", "65536", "x", ":7353", "127.0.0.1:", "a b:1", "1:2:x"})
        EXPECT_FALSE(platform::host_address(bad)) << bad;
    for (const char* bad : {"7353", "127.0.0.1", "127.0.0.1:0", "h/x:5"})
        EXPECT_FALSE(platform::join_address(bad)) << bad;
}

namespace {

// Polls the hosts in turn until done() or the time is up; every event goes to seen, with the
// host's place in hosts.
using Seen = std::vector<std::pair<int, platform::NetEvent>>; // host index, event
// done is checked before any poll, so a condition that already holds returns at once. Each host's
// queue is drained, with 5 ms waits, before the next host's. The deadline is checked only between
// rounds, so a round can overrun it a little.
bool pump(const std::vector<platform::NetHost*>& hosts, Seen& seen,
          const std::function<bool()>& done, int max_ms = 5000) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(max_ms);
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        for (std::size_t i = 0; i < hosts.size(); ++i)
            while (auto e = hosts[i]->poll(5))
                seen.emplace_back(static_cast<int>(i), std::move(*e));
    }
    return true;
}

std::function<bool()> has(const Seen& seen, int host, platform::NetEventKind kind,
                          std::size_t count = 1) {
    // The closure holds seen by reference and counts events appended later by pump, so seen must
    // outlive it.
    return [&seen, host, kind, count] {
        std::size_t n = 0;
        for (const auto& [h, e] : seen)
            n += h == host && e.kind == kind;
        return n >= count;
    };
}

// Searches from the back for the newest matching event. Callers dereference the result directly,
// only after pump has reported success.
const platform::NetEvent* last(const Seen& seen, int host, platform::NetEventKind kind) {
    for (auto it = seen.rbegin(); it != seen.rend(); ++it)
        if (it->first == host && it->second.kind == kind) return &it->second;
    return nullptr;
}

std::unique_ptr<platform::NetHost> loopback_server(int timeout_ms = platform::kPeerTimeoutMs) {
    platform::NetOptions o;
    o.timeout_ms = timeout_ms;
    std::string error;
    // Port 0: the system picks a free one, so parallel test runs do not collide.
    auto host = platform::NetHost::listen({"127.0.0.1", 0}, o, &error);
    // EXPECT, not ASSERT: gtest's ASSERT macros cannot be used in a function that returns a value,
    // so a failure shows up as a null host that callers check.
    EXPECT_TRUE(host) << error;
    return host;
}

} // namespace

TEST(NetLoopback, TwoHostsShakeHandsAndExchangeMessages) {
    using K = platform::NetEventKind;
    auto server = loopback_server();
    ASSERT_TRUE(server);
    ASSERT_NE(server->port(), 0);
    auto client = platform::NetHost::client({});
    ASSERT_TRUE(client);
    const int to_server = client->connect({"127.0.0.1", server->port()});
    ASSERT_GE(to_server, 0);
    Seen seen;
    const std::vector<platform::NetHost*> both{server.get(), client.get()};
    ASSERT_TRUE(
        pump(both, seen, [&] { return has(seen, 0, K::Connect)() && has(seen, 1, K::Connect)(); }));
    // The server's peer number for the client need not equal the client's number for the server,
    // so each side uses its own.
    const int from_client = last(seen, 0, K::Connect)->peer;

    // The handshake through the reader, as the game will do it.
    const Versions ours{kProtocolVersion, "0.1.0", catalogue_checksum()};
    // Both sides use this build's catalogue checksum, so the hello must pass check_hello on the
    // server.
    ASSERT_TRUE(client->send(to_server, 0, encode(hello(ours))));
    ASSERT_TRUE(pump(both, seen, has(seen, 0, K::Receive)));
    const auto* got = last(seen, 0, K::Receive);
    EXPECT_EQ(got->peer, from_client);
    const ReadResult r = read_message(got->data);
    ASSERT_TRUE(r.message) << r.refusal;
    Seats seats(ours, 99);
    const auto d = seats.join(got->peer, std::get<Hello>(*r.message));
    ASSERT_EQ(d.seat, 1);
    // The hello and the grant go on channel 0 before the Input, which is why three channel-0
    // messages plus one on channel 1 are awaited below.
    server->send(from_client, 0, encode(hello(ours)));
    server->send(from_client, 0, encode(d.answer));

    // A large landscape and an input, in order, on two channels.
    Landscape land;
    // The landscape is over two million bytes yet below the 4 MiB send limit tested later. It must
    // arrive whole and read back, and the wait is raised to 10 s for it.
    land.picture.assign(2359350, 0x5A);
    land.terrain.assign(3790, 1);
    server->send_all(1, encode(land));
    server->send_all(0, encode(Input{0, 1, 0, key(Key::Return)}));
    ASSERT_TRUE(pump(both, seen, has(seen, 1, K::Receive, 4), 10000));
    // Messages are indexed by channel and kept in arrival order. Order is checked only within
    // channel 0, not across channels.
    std::vector<Message> in_order[2];
    for (const auto& [h, e] : seen)
        if (h == 1 && e.kind == K::Receive) {
            const ReadResult m = read_message(e.data);
            ASSERT_TRUE(m.message) << m.refusal;
            in_order[e.channel].push_back(*m.message);
        }
    ASSERT_EQ(in_order[0].size(), 3u);
    EXPECT_FALSE(check_hello(ours, std::get<Hello>(in_order[0][0])));
    EXPECT_EQ(std::get<SeatGrant>(in_order[0][1]).seat, 1);
    EXPECT_EQ(std::get<Input>(in_order[0][2]).event.key, Key::Return);
    ASSERT_EQ(in_order[1].size(), 1u);
    EXPECT_TRUE(in_order[1][0] == Message(land));

    // Closing says goodbye: a Disconnect, not a time-out.
    client->close();
    ASSERT_TRUE(pump({server.get()}, seen, has(seen, 0, K::Disconnect)));
    EXPECT_EQ(last(seen, 0, K::Disconnect)->peer, from_client);
    EXPECT_FALSE(server->connected(from_client));
}

TEST(NetLoopback, ASilentPeerTimesOutAndNobodyListeningToo) {
    using K = platform::NetEventKind;
    // Both time-outs are 300 ms, so a silent peer is given up quickly.
    auto server = loopback_server(300);
    ASSERT_TRUE(server);
    platform::NetOptions o;
    o.timeout_ms = 300;
    auto client = platform::NetHost::client(o);
    ASSERT_TRUE(client);
    const int to_server = client->connect({"127.0.0.1", server->port()});
    Seen seen;
    ASSERT_TRUE(pump({server.get(), client.get()}, seen,
                     [&] { return has(seen, 0, K::Connect)() && has(seen, 1, K::Connect)(); }));
    // The client vanishes without a word, as a killed process would.
    client->drop(to_server);
    ASSERT_TRUE(pump({server.get()}, seen, has(seen, 0, K::Timeout)));
    EXPECT_FALSE(has(seen, 0, K::Disconnect)());

    // Joining a port where nobody listens ends in a time-out as well.
    const std::uint16_t gone = server->port();
    server.reset();
    client->connect({"127.0.0.1", gone});
    // With only the client pumped, host index 0 now means the client, so the old events are
    // cleared first, including the server's earlier Timeout.
    seen.clear();
    ASSERT_TRUE(pump({client.get()}, seen, has(seen, 0, K::Timeout)));
}

TEST(NetLoopback, OversizedMessagesAreNotSentAndABusyPortIsRefused) {
    auto server = loopback_server();
    ASSERT_TRUE(server);
    std::string error;
    // Listening on a port already bound fails, and the error names that port.
    EXPECT_FALSE(platform::NetHost::listen({"127.0.0.1", server->port()}, {}, &error));
    EXPECT_NE(error.find(std::to_string(server->port())), std::string::npos) << error;
    auto client = platform::NetHost::client({});
    const int peer = client->connect({"127.0.0.1", server->port()});
    Seen seen;
    ASSERT_TRUE(
        pump({server.get(), client.get()}, seen, has(seen, 1, platform::NetEventKind::Connect)));
    // 4 << 20 is 4194304 bytes; one byte more is refused. So is a send on channel 5 or to a peer
    // number never connected.
    const std::vector<std::uint8_t> too_big((4u << 20) + 1, 0);
    EXPECT_FALSE(client->send(peer, 0, too_big));
    EXPECT_FALSE(client->send(peer, 5, std::vector<std::uint8_t>{1}));
    EXPECT_FALSE(client->send(peer + 1, 0, std::vector<std::uint8_t>{1}));
}

// What a guest placing a robot is told: every robot already on a field, or, placing secretly,
// only its own side's; the area when there is one, and why its last field was refused.
TEST(NetDeployment, ThePlayerPlacingSecretlySeesOnlyTheirOwnSide) {
    test::neue_schlacht();
    // Robots 0, 1 and 2 stand on fields; robots 3 and 4 stand at -1/-1, unplaced. Robot 4 is the
    // one being placed, on side 1, facing 180.
    test::roboter(0, "Hawk", 0, 0, 3, 3);
    test::roboter(1, "Hammer", 1, 0, 30, 9);
    test::roboter(2, "Hammer", 1, 0, 28, 4);
    test::roboter(3, "Hawk", 0, 0, -1, -1); // not placed yet
    test::roboter(4, "Hawk", 1, 0, -1, -1); // the one asked for
    G.a[4] = 180;
    const auto gezeigt = [](const net::PlaceAsk& f) {
        std::vector<int> r;
        for (const net::PlacedRobot& p : f.robots)
            r.push_back(p.robot);
        return r;
    };
    // Placing secretly, only side 1's robots already on a field are shown: 1 and 2. Unplaced
    // robots are never listed. The refusal follows the third argument: kFeldFrei gives None.
    const net::PlaceAsk geheim = platz_frage(4, true, kFeldFrei);
    EXPECT_EQ(gezeigt(geheim), (std::vector<int>{1, 2}));
    EXPECT_EQ(geheim.refused, net::PlaceRefusal::None);
    EXPECT_EQ(geheim.side, 1);
    EXPECT_EQ(geheim.facing, 180);
    EXPECT_FALSE(geheim.area);
    // area stays false until area_modus is set. The area's corners are then copied from G.
    G.area_x1 = 2;
    G.area_y1 = 3;
    G.area_x2 = 12;
    G.area_y2 = 13;
    G.area_modus = 1;
    // Placing openly shows every placed robot on both sides. A last-field value of 0 is reported
    // as Taken.
    const net::PlaceAsk offen = platz_frage(4, false, 0);
    EXPECT_EQ(gezeigt(offen), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(offen.refused, net::PlaceRefusal::Taken);
    EXPECT_TRUE(offen.area);
    EXPECT_EQ(offen.area_x2, 12);
    EXPECT_EQ(offen.robots[1], (net::PlacedRobot{1, static_cast<std::uint8_t>(G.robart[1]), 1, 30,
                                                 9, static_cast<std::uint16_t>(G.a[1])}));
    // Each robot shown reads back as it was sent.
    const ReadResult r = read_message(encode(offen));
    ASSERT_TRUE(r.message) << r.refusal;
    EXPECT_TRUE(*r.message == net::Message{offen});
}
