#pragma once
// The messages machines send each other in a network battle, and the one reader of them.
//
// Every message is [u32 length][u8 type][fields]: the length counts the type byte and the
// fields, integers are little-endian, texts and byte strings carry a u32 length and have a
// bound each. A message is at most kMaxMessage bytes long (64 KiB), a landscape pair at most
// kMaxLandscapeMessage (4 MiB: its picture alone is 2.3 MB). read_message() takes any bytes
// and gives a message or a reason for refusing them; it allocates nothing beyond those bounds.

#include "net/input_line.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

namespace tk::net {

// Goes up whenever a message changes its form or meaning.
inline constexpr std::uint16_t kProtocolVersion = 6;

inline constexpr std::size_t kHeaderBytes = 5;
inline constexpr std::size_t kMaxMessage = 64 * 1024;
inline constexpr std::size_t kMaxLandscapeMessage = 4 * 1024 * 1024;
inline constexpr std::size_t kMaxVersionText = 32;
inline constexpr std::size_t kMaxReasonText = 200;
inline constexpr std::size_t kMaxChatText = 120;
inline constexpr std::size_t kMaxScenarioBytes = 48 * 1024;
inline constexpr std::size_t kMaxTerrainBytes = 64 * 1024;
inline constexpr std::size_t kMaxPictureBytes = kMaxLandscapeMessage - kMaxTerrainBytes - 64;
inline constexpr int kSeats = 4;      // players 1..4 on seats 0..3; the host is seat 0
inline constexpr int kListPlaces = 6; // robots on one player's list

enum class MessageType : std::uint8_t {
    Hello = 1,
    SeatGrant,
    Refusal,
    BattleSetup,
    Landscape,
    Input,
    Checksum,
    TakeOver,
    Chat,
    End,
    OutOfSync,
    Replay,
    CatchUp,
    LandscapeWanted,
    SetupChoice,
    SetupView,
    PlaceAsk,
    Placement,
};

// Sent by a joining machine, and by the host in answer: both compare them.
struct Hello {
    std::uint16_t protocol = kProtocolVersion;
    std::string game_version;       // printable ASCII
    std::uint64_t catalogue = 0;    // catalogue_checksum()
    std::uint64_t rejoin_token = 0; // 0: a new player; else the token of an earlier join
    friend bool operator==(const Hello&, const Hello&) = default;
};

struct SeatGrant {
    std::uint8_t seat = 0;          // 0..3
    std::uint64_t rejoin_token = 0; // keep it to get this seat back after a drop
    friend bool operator==(const SeatGrant&, const SeatGrant&) = default;
};

enum class RefusalReason : std::uint8_t {
    ProtocolVersion = 1,
    GameVersion,
    Catalogue,
    Full,         // a fifth seat
    UnknownToken, // a rejoin token nobody was given
    SeatInUse,    // a rejoin into a seat whose machine is still there
    WrongSeat,    // input for a seat the peer does not play
    BadMessage,   // bytes the reader refused
};

struct Refusal {
    RefusalReason reason = RefusalReason::BadMessage;
    std::string text; // printable, names what differs: shown to the player
    friend bool operator==(const Refusal&, const Refusal&) = default;
};

struct RobotChoice {
    std::uint8_t robart = 0; // robot type 0..12
    bool computer = false;
    friend bool operator==(const RobotChoice&, const RobotChoice&) = default;
};

// What every machine needs to start the same battle. The landscape goes by the checksum of
// its pair; a machine without that pair is sent a Landscape message.
struct BattleSetup {
    std::uint32_t seed = 0;
    std::array<std::vector<RobotChoice>, kSeats> robot_lists{}; // at most kListPlaces each
    std::uint64_t landscape = 0;                                // landscape_checksum()
    std::vector<std::uint8_t> scenario;                         // a scenario file, or empty
    std::uint8_t machines = 1; // seats 0..machines-1 are played each on its own machine (1..4)
    friend bool operator==(const BattleSetup&, const BattleSetup&) = default;
};

// A landscape pair as the files hold it: the picture (.bmp) and the terrain data (.dat).
struct Landscape {
    std::vector<std::uint8_t> picture;
    std::vector<std::uint8_t> terrain;
    friend bool operator==(const Landscape&, const Landscape&) = default;
};

// An input of seat's player, taken at input point `decision`; frame tags the right-click
// orders the battle takes while it draws.
struct Input {
    std::uint8_t seat = 0;
    std::uint32_t decision = 0;
    std::uint32_t frame = 0;
    InputEvent event;
    friend bool operator==(const Input&, const Input&) = default;
};

// The rules' state after a decision (state_checksum()), from seat's machine. The one of the
// seat whose input the decision took also says that its inputs for it are all sent.
struct Checksum {
    std::uint32_t decision = 0;
    std::int32_t clock = 0; // zeitnowG, for the message a mismatch shows
    std::uint64_t value = 0;
    std::uint8_t seat = 0;
    friend bool operator==(const Checksum&, const Checksum&) = default;
};

// From the next decision on, the seat's robots are played by the computer, or by their player
// again.
struct TakeOver {
    std::uint8_t seat = 0;
    bool computer = true;
    std::uint32_t decision = 0;
    friend bool operator==(const TakeOver&, const TakeOver&) = default;
};

struct Chat {
    std::uint8_t seat = 0;
    std::string text; // printable (UTF-8 without control characters), at most kMaxChatText
    friend bool operator==(const Chat&, const Chat&) = default;
};

enum class EndReason : std::uint8_t { HostLeaves = 1, BattleOver };

struct End {
    EndReason reason = EndReason::BattleOver;
    std::int32_t gewinner = -1; // the winning side, -1 = none
    friend bool operator==(const End&, const End&) = default;
};

// Two machines' states differ after a decision: the battle stops everywhere.
struct OutOfSync {
    std::uint32_t decision = 0;
    std::int32_t clock = 0;
    std::uint8_t seat = 0; // the machine whose checksum differed
    std::uint64_t expected = 0, got = 0;
    friend bool operator==(const OutOfSync&, const OutOfSync&) = default;
};

// What a machine that rejoins is sent of the battle so far: each input played, and each seat
// handed to the computer or back, at its poll. It replays them before it plays along.
enum class ReplayKind : std::uint8_t { Input = 0, TakeOver, GiveBack };
struct Replay {
    std::uint32_t decision = 0;
    std::uint8_t seat = 0; // the player of the input, or the seat handed over
    ReplayKind kind = ReplayKind::Input;
    InputEvent event; // Input only
    friend bool operator==(const Replay&, const Replay&) = default;
};

// The end of a rejoining machine's replay: the host's poll under way (everything before it was
// replayed), and the last poll of each seat whose inputs the host has passed on.
struct CatchUp {
    std::uint32_t present = 0;
    std::array<std::int32_t, kSeats> horizon{}; // -1: none yet
    friend bool operator==(const CatchUp&, const CatchUp&) = default;
};

// A guest that holds no landscape pair with the setup's checksum asks the host for it.
struct LandscapeWanted {
    std::uint64_t landscape = 0; // landscape_checksum()
    friend bool operator==(const LandscapeWanted&, const LandscapeWanted&) = default;
};

// A click on the setup screen by the player whose list is chosen, on their own machine: the
// host takes it as if it were its own.
struct SetupChoice {
    std::uint8_t seat = 0;
    std::uint8_t art = 1; // 1 add type nr, 2 remove row nr, 3 next control of row nr,
                          // 4 control method nr, 5 done
    std::uint8_t nr = 0;
    friend bool operator==(const SetupChoice&, const SetupChoice&) = default;
};

struct SetupRow {
    std::uint8_t robart = 0;
    bool geheim = false;
    std::uint8_t steuerung = 0; // 0 HUMAN, 1 CPU, 2 CPU+
    friend bool operator==(const SetupRow&, const SetupRow&) = default;
};

// The setup screen as the host has it, for the machines that watch it.
struct SetupView {
    std::uint8_t wahlspieler = 0; // whose list is chosen
    std::uint16_t landnr = 0;
    std::uint8_t steuerwahl = 0;
    std::vector<SetupRow> liste; // at most kListPlaces
    std::array<std::uint8_t, kSeats> steuerart{};
    // landscape_checksum() of the host's pair landnr, 0 when unreadable: a guest previews that
    // pair, whatever it holds under the number.
    std::uint64_t landscape = 0;
    friend bool operator==(const SetupView&, const SetupView&) = default;
};

// A robot on its field, as a guest placing one of its own is shown it.
struct PlacedRobot {
    std::uint8_t robot = 0;  // 0..kMaxRobots-1
    std::uint8_t robart = 0; // robot type 0..12
    std::uint8_t side = 0;   // 0..3
    std::uint8_t x = 0, y = 0;
    std::uint16_t facing = 0; // 0..359
    friend bool operator==(const PlacedRobot&, const PlacedRobot&) = default;
};

// Why the host refused the last placing of the robot asked for again.
enum class PlaceRefusal : std::uint8_t { None = 0, Taken, OffGrid, Forbidden };

// The host asks the machine of the robot's player where to place it: the robots that player
// may see (all placed ones, or only its own side's when the deployment is secret) and the area
// when there is one. Answered with a Placement.
struct PlaceAsk {
    std::uint8_t robot = 0;  // 0..kMaxRobots-1
    std::uint8_t robart = 0; // robot type 0..12
    std::uint8_t side = 0;   // 0..3
    std::uint16_t facing = 0;
    PlaceRefusal refused = PlaceRefusal::None;
    std::vector<PlacedRobot> robots; // at most kMaxRobots
    bool area = false;
    std::uint8_t area_x1 = 0, area_y1 = 0, area_x2 = 0, area_y2 = 0;
    friend bool operator==(const PlaceAsk&, const PlaceAsk&) = default;
};

// Where seat's player put the robot asked for; the host checks the field as a local click.
struct Placement {
    std::uint8_t seat = 0;
    std::uint8_t robot = 0;
    std::uint8_t x = 0, y = 0;
    std::uint16_t facing = 0;
    bool zufall = false; // nobody there to place it: the host places it at random
    friend bool operator==(const Placement&, const Placement&) = default;
};

using Message = std::variant<Hello, SeatGrant, Refusal, BattleSetup, Landscape, Input, Checksum,
                             TakeOver, Chat, End, OutOfSync, Replay, CatchUp, LandscapeWanted,
                             SetupChoice, SetupView, PlaceAsk, Placement>;

MessageType message_type(const Message& m);
// The largest message of a type.
std::size_t message_limit(MessageType type);

// The bytes of a message. A value beyond a bound (a chat line too long, a seat 7) encodes to
// bytes read_message() refuses: check with read_message() before sending what a person typed.
std::vector<std::uint8_t> encode(const Message& m);

struct ReadResult {
    std::optional<Message> message; // empty: refused
    std::string refusal;            // why, when refused
};
ReadResult read_message(std::span<const std::uint8_t> bytes);

// Printable text for a chat line or a refusal: well-formed UTF-8 without control characters.
bool printable_text(std::string_view text);

} // namespace tk::net
