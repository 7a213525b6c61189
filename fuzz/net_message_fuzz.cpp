// Any bytes as a message from a peer: refused with a reason, or read into a message that
// encodes to bytes read back as the same message.

#include "net/messages.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

namespace {

// One message of each kind, small enough for the fuzzer's length limit.
std::vector<tk::net::Message> seeds() {
    using namespace tk::net;
    BattleSetup setup;
    setup.seed = 1234;
    setup.robot_lists[0] = {{0, false}, {5, true}};
    setup.robot_lists[1] = {{12, true}};
    setup.landscape = 0x1122334455667788ull;
    setup.scenario = {'0', '\r', '\n', '-', '1', '\r', '\n'};
    InputEvent click;
    click.kind = InputEvent::Kind::Click;
    click.x = 512;
    click.y = 300;
    click.button = 2;
    InputEvent key;
    key.key = tk::platform::Key::Space;
    return {
        Hello{kProtocolVersion, "0.1.0", 0xABCDEF, 0},
        SeatGrant{2, 0x55AA},
        Refusal{RefusalReason::Full, "(alle vier Plätze besetzt|all four seats taken)"},
        setup,
        Landscape{{'B', 'M', 1, 2, 3}, {0, 0, 0, 0}},
        Input{1, 10, 20, click},
        Input{0, 11, 21, key},
        Checksum{7, 400, 0xCBF29CE484222325ull},
        TakeOver{3, true, 8},
        Chat{1, "Grüße"},
        End{EndReason::BattleOver, 1},
        OutOfSync{9, 500, 1, 2, 3},
        Replay{41, 2, ReplayKind::Input, click},
        Replay{42, 1, ReplayKind::TakeOver, {}},
        CatchUp{700, {699, -1, 12, 0}},
        LandscapeWanted{0x1234},
        SetupChoice{1, 3, 2},
        SetupView{1, 3, 0, {SetupRow{4, false, 1}}, {0, 0, 1, 0}, 0x5678},
        PlaceAsk{
            2, 4, 1, 180, PlaceRefusal::Taken, {PlacedRobot{0, 3, 0, 9, 4, 0}}, true, 3, 2, 12, 9},
        Placement{1, 2, 20, 7, 180, false}};
}

} // namespace

// With TESSAROK_FUZZ_SEED=DIR the examples are written into DIR as the seed corpus.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    if (const char* dir = std::getenv("TESSAROK_FUZZ_SEED")) {
        int i = 0;
        for (const auto& m : seeds()) {
            const auto bytes = tk::net::encode(m);
            std::ofstream out(std::string(dir) + "/message" + std::to_string(i++) + ".bin",
                              std::ios::binary);
            out.write(reinterpret_cast<const char*>(bytes.data()),
                      static_cast<std::streamsize>(bytes.size()));
        }
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tk::net;
    const ReadResult r = read_message({data, size});
    if (!r.message) {
        if (r.refusal.empty()) __builtin_trap(); // a refusal always says why
        return 0;
    }
    const auto again = read_message(encode(*r.message));
    if (!again.message || !(*again.message == *r.message)) __builtin_trap();
    return 0;
}
