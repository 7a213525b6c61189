/*
 * Turns each message into bytes and back. Each `put` overload writes one message's fields in a
 * fixed order, and the matching `get_` reader must read them in exactly that order, checking every
 * bound as it goes. `encode` writes a placeholder length and the type byte, lets `std::visit` pick
 * the `put` for the variant's alternative, then fills in the length. `read_message` checks the
 * header, the type, the type's size limit and the length before it reads any fields, and it turns
 * any reader failure or trailing bytes into a refusal text rather than a message.
 */
#include "net/messages.h"

#include "core/limits.h"
#include "net/wire.h"

namespace tk::net {
namespace {

template <class... F> struct Overloaded : F... { using F::operator()...; };
template <class... F> Overloaded(F...) -> Overloaded<F...>;

// True for the empty string. Whether `char` is signed or not, a byte of 0x80 or above fails one of
// the two tests (negative, or above '~'), so only space through tilde pass.
bool printable_ascii(std::string_view s) {
    for (char c : s)
        if (c < ' ' || c > '~') return false;
    return true;
}

// ------------------------------------------------------------------------ writing
void put(ByteWriter& w, const Hello& m) {
    // Order u16, text, u64, u64: get_hello reads it the same way; changing either side alone
    // breaks every join.
    w.u16(m.protocol);
    w.text(m.game_version);
    w.u64(m.catalogue);
    w.u64(m.rejoin_token);
}
void put(ByteWriter& w, const SeatGrant& m) {
    w.u8(m.seat);
    w.u64(m.rejoin_token);
}
void put(ByteWriter& w, const Refusal& m) {
    w.u8(static_cast<std::uint8_t>(m.reason));
    w.text(m.text);
}
void put(ByteWriter& w, const BattleSetup& m) {
    // Each of the kSeats lists is written as a u8 count followed by two bytes per robot; the
    // reader refuses a count above kListPlaces.
    w.u32(m.seed);
    for (const auto& list : m.robot_lists) {
        w.u8(static_cast<std::uint8_t>(list.size()));
        for (const RobotChoice& c : list) {
            w.u8(c.robart);
            w.u8(c.computer ? 1 : 0);
        }
    }
    w.u64(m.landscape);
    w.bytes(m.scenario);
    w.u8(m.machines);
}
void put(ByteWriter& w, const Landscape& m) {
    w.bytes(m.picture);
    w.bytes(m.terrain);
}
void put(ByteWriter& w, const Input& m) {
    w.u8(m.seat);
    w.u32(m.decision);
    w.u32(m.frame);
    // The event travels as its text line (input_line) and is parsed back by parse_input_line, so
    // the wire form is the same line the stream records.
    w.text(input_line(m.event));
}
void put(ByteWriter& w, const Checksum& m) {
    w.u32(m.decision);
    w.i32(m.clock);
    w.u64(m.value);
    // The seat comes last here but first in Input and TakeOver; get_checksum follows this order.
    w.u8(m.seat);
}
void put(ByteWriter& w, const TakeOver& m) {
    w.u8(m.seat);
    w.u8(m.computer ? 1 : 0);
    w.u32(m.decision);
}
void put(ByteWriter& w, const Chat& m) {
    w.u8(m.seat);
    w.text(m.text);
}
void put(ByteWriter& w, const End& m) {
    w.u8(static_cast<std::uint8_t>(m.reason));
    w.i32(m.gewinner);
}
void put(ByteWriter& w, const OutOfSync& m) {
    w.u32(m.decision);
    w.i32(m.clock);
    w.u8(m.seat);
    w.u64(m.expected);
    w.u64(m.got);
}
void put(ByteWriter& w, const Replay& m) {
    w.u32(m.decision);
    w.u8(m.seat);
    w.u8(static_cast<std::uint8_t>(m.kind));
    // A hand-over carries an empty text, which get_replay insists on, so the kind alone decides
    // whether an event follows.
    w.text(m.kind == ReplayKind::Input ? input_line(m.event) : std::string());
}
void put(ByteWriter& w, const CatchUp& m) {
    w.u32(m.present);
    // No count: the horizon is a fixed array of kSeats, and get_catch_up reads exactly that many.
    for (const std::int32_t h : m.horizon)
        w.i32(h);
}
void put(ByteWriter& w, const LandscapeWanted& m) {
    w.u64(m.landscape);
}
void put(ByteWriter& w, const SetupChoice& m) {
    w.u8(m.seat);
    w.u8(m.art);
    w.u8(m.nr);
}
void put(ByteWriter& w, const SetupView& m) {
    w.u8(m.wahlspieler);
    w.u16(m.landnr);
    w.u8(m.steuerwahl);
    w.u8(static_cast<std::uint8_t>(m.liste.size()));
    for (const SetupRow& z : m.liste) {
        w.u8(z.robart);
        w.u8(z.geheim ? 1 : 0);
        w.u8(z.steuerung);
    }
    // Like the horizon, steuerart is a fixed kSeats bytes after the counted list of rows.
    for (std::uint8_t a : m.steuerart)
        w.u8(a);
    w.u64(m.landscape);
}
void put(ByteWriter& w, const PlacedRobot& m) {
    w.u8(m.robot);
    w.u8(m.robart);
    w.u8(m.side);
    w.u8(m.x);
    w.u8(m.y);
    w.u16(m.facing);
}
void put(ByteWriter& w, const PlaceAsk& m) {
    w.u8(m.robot);
    w.u8(m.robart);
    w.u8(m.side);
    w.u16(m.facing);
    w.u8(static_cast<std::uint8_t>(m.refused));
    w.u8(static_cast<std::uint8_t>(m.robots.size()));
    for (const PlacedRobot& p : m.robots)
        put(w, p);
    w.u8(m.area ? 1 : 0);
    w.u8(m.area_x1);
    w.u8(m.area_y1);
    w.u8(m.area_x2);
    w.u8(m.area_y2);
}
void put(ByteWriter& w, const Placement& m) {
    w.u8(m.seat);
    w.u8(m.robot);
    w.u8(m.x);
    w.u8(m.y);
    w.u16(m.facing);
    w.u8(m.zufall ? 1 : 0);
}

// ------------------------------------------------------------------------ reading
std::uint8_t seat(ByteReader& r) {
    // Refuses 4..255 but still returns the byte, so callers rely on read_message discarding the
    // message once the reader has failed.
    const std::uint8_t s = r.u8();
    if (r.ok() && s >= kSeats) r.fail("seat " + std::to_string(s) + " does not exist");
    return s;
}

bool flag(ByteReader& r) {
    const std::uint8_t b = r.u8();
    // Only 0 and 1 are accepted: a 2 fails the reader and reads as false.
    if (r.ok() && b > 1) r.fail("a yes/no byte holds " + std::to_string(b));
    return b == 1;
}

Hello get_hello(ByteReader& r) {
    Hello m;
    m.protocol = r.u16();
    m.game_version = r.text(kMaxVersionText, "game version");
    if (r.ok() && !printable_ascii(m.game_version)) r.fail("game version is not printable");
    m.catalogue = r.u64();
    m.rejoin_token = r.u64();
    return m;
}

SeatGrant get_seat_grant(ByteReader& r) {
    SeatGrant m;
    m.seat = seat(r);
    m.rejoin_token = r.u64();
    return m;
}

Refusal get_refusal(ByteReader& r) {
    Refusal m;
    const std::uint8_t reason = r.u8();
    // Accepts only ProtocolVersion (1) through BadMessage; 0 and anything above the last reason
    // are refused before the cast.
    if (r.ok() && (reason < static_cast<std::uint8_t>(RefusalReason::ProtocolVersion) ||
                   reason > static_cast<std::uint8_t>(RefusalReason::BadMessage)))
        r.fail("unknown refusal reason " + std::to_string(reason));
    m.reason = static_cast<RefusalReason>(reason);
    m.text = r.text(kMaxReasonText, "refusal text");
    if (r.ok() && !printable_text(m.text)) r.fail("refusal text is not printable");
    return m;
}

BattleSetup get_battle_setup(ByteReader& r) {
    BattleSetup m;
    m.seed = r.u32();
    for (auto& list : m.robot_lists) {
        const std::uint8_t n = r.u8();
        if (r.ok() && n > kListPlaces) r.fail("a robot list of " + std::to_string(n) + " robots");
        // The r.ok() test stops the loop at the first failure, so a short message does not go on
        // pushing empty choices.
        for (int i = 0; i < n && r.ok(); ++i) {
            RobotChoice c;
            c.robart = r.u8();
            if (r.ok() && c.robart > robtypmaxG)
                r.fail("robot type " + std::to_string(c.robart) + " does not exist");
            c.computer = flag(r);
            list.push_back(c);
        }
    }
    m.landscape = r.u64();
    m.scenario = r.bytes(kMaxScenarioBytes, "scenario");
    m.machines = r.u8();
    // A setup needs at least one machine and no more machines than seats.
    if (r.ok() && (m.machines < 1 || m.machines > kSeats))
        r.fail(std::to_string(m.machines) + " machines");
    return m;
}

Landscape get_landscape(ByteReader& r) {
    Landscape m;
    m.picture = r.bytes(kMaxPictureBytes, "landscape picture");
    m.terrain = r.bytes(kMaxTerrainBytes, "terrain data");
    return m;
}

Input get_input(ByteReader& r) {
    Input m;
    m.seat = seat(r);
    m.decision = r.u32();
    m.frame = r.u32();
    const std::string line = r.text(kMaxInputLine, "input line");
    // When the text itself failed, the line is not parsed; the half-filled message is thrown away
    // by read_message.
    if (!r.ok()) return m;
    if (const auto e = parse_input_line(line)) {
        m.event = *e;
    } else {
        r.fail("not an input line");
    }
    return m;
}

Checksum get_checksum(ByteReader& r) {
    Checksum m;
    m.decision = r.u32();
    m.clock = r.i32();
    m.value = r.u64();
    m.seat = seat(r);
    return m;
}

TakeOver get_take_over(ByteReader& r) {
    TakeOver m;
    m.seat = seat(r);
    m.computer = flag(r);
    m.decision = r.u32();
    return m;
}

Chat get_chat(ByteReader& r) {
    Chat m;
    m.seat = seat(r);
    m.text = r.text(kMaxChatText, "chat line");
    if (r.ok() && !printable_text(m.text)) r.fail("chat line is not printable");
    return m;
}

End get_end(ByteReader& r) {
    End m;
    const std::uint8_t reason = r.u8();
    // Only HostLeaves (1) and BattleOver (2) are accepted.
    if (r.ok() && reason != static_cast<std::uint8_t>(EndReason::HostLeaves) &&
        reason != static_cast<std::uint8_t>(EndReason::BattleOver))
        r.fail("unknown end reason " + std::to_string(reason));
    m.reason = static_cast<EndReason>(reason);
    m.gewinner = r.i32();
    // -1 means no winner; otherwise the value must name a seat, 0..3.
    if (r.ok() && (m.gewinner < -1 || m.gewinner >= kSeats))
        r.fail("winner " + std::to_string(m.gewinner) + " does not exist");
    return m;
}

OutOfSync get_out_of_sync(ByteReader& r) {
    OutOfSync m;
    m.decision = r.u32();
    m.clock = r.i32();
    m.seat = seat(r);
    m.expected = r.u64();
    m.got = r.u64();
    return m;
}

Replay get_replay(ByteReader& r) {
    Replay m;
    m.decision = r.u32();
    m.seat = seat(r);
    const std::uint8_t kind = r.u8();
    // Input is 0, so the accepted kinds are 0..2; the range check happens before the cast so no
    // out-of-range enum value is kept.
    if (r.ok() && kind > static_cast<std::uint8_t>(ReplayKind::GiveBack))
        r.fail("unknown replay kind " + std::to_string(kind));
    m.kind = static_cast<ReplayKind>(kind);
    const std::string line = r.text(kMaxInputLine, "input line");
    if (!r.ok()) return m;
    // Mirrors put: hand-overs must carry an empty line, inputs a parsable one.
    if (m.kind != ReplayKind::Input) {
        if (!line.empty()) r.fail("a hand-over with an input line");
    } else if (const auto e = parse_input_line(line)) {
        m.event = *e;
    } else {
        r.fail("not an input line");
    }
    return m;
}

CatchUp get_catch_up(ByteReader& r) {
    CatchUp m;
    m.present = r.u32();
    for (std::int32_t& h : m.horizon) {
        h = r.i32();
        // -1 is the lowest value allowed, the one that stands for no poll yet.
        if (r.ok() && h < -1) r.fail("poll " + std::to_string(h));
    }
    return m;
}

LandscapeWanted get_landscape_wanted(ByteReader& r) {
    LandscapeWanted m;
    m.landscape = r.u64();
    return m;
}

// A number up to a bound, refused beyond it.
std::uint8_t bis(ByteReader& r, int hoechstens, const char* was) {
    // The bound is inclusive: bis(r, 5, ...) accepts 0..5, and the caller adds any lower bound
    // itself, as get_setup_choice does by refusing 0.
    const std::uint8_t v = r.u8();
    if (r.ok() && v > hoechstens) r.fail(std::string(was) + " " + std::to_string(v));
    return v;
}

SetupChoice get_setup_choice(ByteReader& r) {
    SetupChoice m;
    m.seat = seat(r);
    m.art = bis(r, 5, "setup choice");
    if (r.ok() && m.art < 1) r.fail("setup choice 0");
    m.nr = bis(r, robtypmaxG + 2, "setup item"); // types 0..12, 13 random, 14 secret
    return m;
}

SetupView get_setup_view(ByteReader& r) {
    SetupView m;
    m.wahlspieler = seat(r);
    m.landnr = r.u16();
    m.steuerwahl = bis(r, 3, "control method");
    // The row count is bounded before the loop, so at most kListPlaces rows are read.
    const std::uint8_t n = bis(r, kListPlaces, "robot list of");
    for (int i = 0; i < n && r.ok(); ++i) {
        SetupRow z;
        z.robart = bis(r, robtypmaxG, "robot type");
        z.geheim = flag(r);
        z.steuerung = bis(r, 2, "control");
        m.liste.push_back(z);
    }
    for (std::uint8_t& a : m.steuerart)
        a = bis(r, 3, "control method");
    m.landscape = r.u64();
    return m;
}

std::uint16_t richtung(ByteReader& r) {
    const std::uint16_t a = r.u16();
    // Facing is in degrees, 0..359; 360 and above are refused.
    if (r.ok() && a >= 360) r.fail("facing " + std::to_string(a));
    return a;
}

PlacedRobot get_placed_robot(ByteReader& r) {
    PlacedRobot m;
    // A robot index, so the bound is one below kMaxRobots, whereas the count in get_place_ask may
    // reach kMaxRobots itself.
    m.robot = bis(r, kMaxRobots - 1, "robot");
    m.robart = bis(r, robtypmaxG, "robot type");
    m.side = bis(r, kPlayers - 1, "side");
    m.x = bis(r, kFieldColumns - 1, "field column");
    m.y = bis(r, kFieldRows - 1, "field row");
    m.facing = richtung(r);
    return m;
}

PlaceAsk get_place_ask(ByteReader& r) {
    PlaceAsk m;
    m.robot = bis(r, kMaxRobots - 1, "robot");
    m.robart = bis(r, robtypmaxG, "robot type");
    m.side = bis(r, kPlayers - 1, "side");
    m.facing = richtung(r);
    // 0..3 matches PlaceRefusal's None, Taken, OffGrid and Forbidden, so the cast never yields a
    // value outside the enum.
    m.refused = static_cast<PlaceRefusal>(bis(r, 3, "placing refusal"));
    const std::uint8_t n = bis(r, kMaxRobots, "robots shown:");
    for (int i = 0; i < n && r.ok(); ++i)
        m.robots.push_back(get_placed_robot(r));
    m.area = flag(r);
    // The area corners are read and bounded even when area is false, because put always writes
    // them.
    m.area_x1 = bis(r, kFieldColumns - 1, "area column");
    m.area_y1 = bis(r, kFieldRows - 1, "area row");
    m.area_x2 = bis(r, kFieldColumns - 1, "area column");
    m.area_y2 = bis(r, kFieldRows - 1, "area row");
    return m;
}

Placement get_placement(ByteReader& r) {
    Placement m;
    m.seat = seat(r);
    m.robot = bis(r, kMaxRobots - 1, "robot");
    m.x = bis(r, kFieldColumns - 1, "field column");
    m.y = bis(r, kFieldRows - 1, "field row");
    m.facing = richtung(r);
    m.zufall = flag(r);
    return m;
}

} // namespace

MessageType message_type(const Message& m) {
    // The variant's alternatives are listed in the same order as MessageType, starting at Hello =
    // 1: index 0 gives type 1, and Input at index 5 gives type 6.
    return static_cast<MessageType>(m.index() + 1);
}

std::size_t message_limit(MessageType type) {
    // Only a landscape pair may use the 4 MiB limit; every other type stays within 64 KiB.
    return type == MessageType::Landscape ? kMaxLandscapeMessage : kMaxMessage;
}

std::vector<std::uint8_t> encode(const Message& m) {
    ByteWriter w;
    w.u32(0); // the length, filled in below
    w.u8(static_cast<std::uint8_t>(message_type(m)));
    std::visit([&w](const auto& value) { put(w, value); }, m);
    auto& out = w.out();
    // The length counts the type byte and the fields but not its own four bytes: a Hello with an
    // empty version is 1 + 2 + 4 + 8 + 8 = 23.
    const auto length = static_cast<std::uint32_t>(out.size() - 4);
    // Little-endian, low byte first: a length of 0x0105 becomes 05 01 00 00.
    for (int i = 0; i < 4; ++i)
        out[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(length >> (8 * i));
    return std::move(out);
}

ReadResult read_message(std::span<const std::uint8_t> bytes) {
    ReadResult result;
    // Five bytes are the least a message can have: the u32 length and the type byte.
    if (bytes.size() < kHeaderBytes) {
        result.refusal =
            "shorter than a message header (" + std::to_string(bytes.size()) + " bytes)";
        return result;
    }
    ByteReader r(bytes);
    const std::uint32_t length = r.u32();
    const std::uint8_t type = r.u8();
    // The type is checked before the limit lookup, so message_limit and the switch below only ever
    // see a known type.
    if (type < static_cast<std::uint8_t>(MessageType::Hello) ||
        type > static_cast<std::uint8_t>(MessageType::Placement)) {
        result.refusal = "unknown message type " + std::to_string(type);
        return result;
    }
    const std::size_t limit = message_limit(static_cast<MessageType>(type));
    // Adding a size_t 4 keeps a length of 0xFFFFFFFF from wrapping to 3 in 32 bits; testing
    // bytes.size() too refuses oversized input whatever length it claims.
    if (length + std::size_t{4} > limit || bytes.size() > limit) {
        result.refusal = "larger than " + std::to_string(limit) + " bytes";
        return result;
    }
    // For example, ten bytes must claim a length of six; a frame that disagrees is refused before
    // any field is read.
    if (length != bytes.size() - 4) {
        result.refusal = "length " + std::to_string(length) + " but " +
                         std::to_string(bytes.size() - 4) + " bytes came";
        return result;
    }
    Message m;
    switch (static_cast<MessageType>(type)) {
    case MessageType::Hello:
        m = get_hello(r);
        break;
    case MessageType::SeatGrant:
        m = get_seat_grant(r);
        break;
    case MessageType::Refusal:
        m = get_refusal(r);
        break;
    case MessageType::BattleSetup:
        m = get_battle_setup(r);
        break;
    case MessageType::Landscape:
        m = get_landscape(r);
        break;
    case MessageType::Input:
        m = get_input(r);
        break;
    case MessageType::Checksum:
        m = get_checksum(r);
        break;
    case MessageType::TakeOver:
        m = get_take_over(r);
        break;
    case MessageType::Chat:
        m = get_chat(r);
        break;
    case MessageType::End:
        m = get_end(r);
        break;
    case MessageType::OutOfSync:
        m = get_out_of_sync(r);
        break;
    case MessageType::Replay:
        m = get_replay(r);
        break;
    case MessageType::CatchUp:
        m = get_catch_up(r);
        break;
    case MessageType::LandscapeWanted:
        m = get_landscape_wanted(r);
        break;
    case MessageType::SetupChoice:
        m = get_setup_choice(r);
        break;
    case MessageType::SetupView:
        m = get_setup_view(r);
        break;
    case MessageType::PlaceAsk:
        m = get_place_ask(r);
        break;
    case MessageType::Placement:
        m = get_placement(r);
        break;
    }
    // A message must use all of its bytes: trailing bytes are refused like any other malformed
    // content.
    if (r.ok() && r.left() != 0) r.fail(std::to_string(r.left()) + " bytes after the message");
    if (!r.ok()) {
        result.refusal = r.error();
        return result;
    }
    result.message = std::move(m);
    return result;
}

bool printable_text(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto b = static_cast<unsigned char>(text[i]);
        std::uint32_t cp = 0;
        int more = 0;
        // The lead byte gives the sequence length: 0xxxxxxx is one byte, 110xxxxx two, 1110xxxx
        // three, 11110xxx four; a stray continuation byte or 0xF8 and above is refused.
        if (b < 0x80) {
            cp = b;
        } else if ((b & 0xE0) == 0xC0) {
            cp = b & 0x1F;
            more = 1;
        } else if ((b & 0xF0) == 0xE0) {
            cp = b & 0x0F;
            more = 2;
        } else if ((b & 0xF8) == 0xF0) {
            cp = b & 0x07;
            more = 3;
        } else {
            return false;
        }
        // Catches a sequence cut off at the end: a lone 0xC3 has i = 0, more = 1 and size 1, so it
        // is refused.
        if (i + static_cast<std::size_t>(more) >= text.size()) return false; // cut off
        for (int k = 1; k <= more; ++k) {
            const auto c = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            if ((c & 0xC0) != 0x80) return false;
            cp = cp << 6 | (c & 0x3F);
        }
        // No overlong forms, no surrogates, nothing beyond Unicode; no control characters.
        static constexpr std::uint32_t kLowest[] = {0, 0x80, 0x800, 0x10000};
        // For example, C0 80 decodes to 0 with more = 1, below the 0x80 a two-byte form needs, so
        // the overlong form is refused.
        if (cp < kLowest[more] || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) return false;
        // Refuses C0 controls, DEL and the C1 range 0x80..0x9F; an empty text passes the loop and
        // counts as printable.
        if (cp < 0x20 || (cp >= 0x7F && cp < 0xA0)) return false;
        i += static_cast<std::size_t>(more) + 1;
    }
    return true;
}

} // namespace tk::net
