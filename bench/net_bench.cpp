// Lockstep on 127.0.0.1: what the network adds to an input point. Two processes (this one the
// host, a child the guest) own the polls by turns, so every poll waits for the input the other
// machine took at the one before: the time per poll is the wait for an input from the other
// machine, the checksum of the rules' state after each decision included.
#include "core/game_state.h"
#include "net/lockstep.h"
#include "platform/platform.h"
#include "tests/test_support.h"

#include <benchmark/benchmark.h>

#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using tk::G;
namespace net = tk::net;

constexpr int kPolls = 4000;

// Two robots, one of each player: poll i is the turn of robot i % 2.
void zwei_spieler() {
    tk::test::plattform_headless();
    tk::reset_game_state();
    G.maxrobG = 1;
    G.spieler[0] = 0;
    G.spieler[1] = 1;
}

// One input point: this machine's own input when its robot is in turn, else the other's.
void eingabepunkt(net::Lockstep& ls, std::uint64_t i) {
    G.n = static_cast<int>(i % 2);
    if (!ls.poll_begin(i, tk::platform::PollKind::Keyboard)) ls.consumed("key space");
    ls.poll_end();
}

void BM_NetzEingabepunkt(benchmark::State& state) {
    zwei_spieler();
    net::LockstepOptions o;
    o.address = {"127.0.0.1", static_cast<std::uint16_t>(std::stoi(tk::test::freier_port()))};
    o.players = 2;
    const pid_t gast = fork();
    if (gast == 0) {
        net::BattleSetup setup;
        std::string fehler;
        auto ls = net::Lockstep::join(o, &setup, &fehler);
        if (!ls) _exit(1);
        for (int i = 0; i < kPolls; ++i)
            eingabepunkt(*ls, static_cast<std::uint64_t>(i));
        ls->battle_over();
        _exit(0);
    }
    net::BattleSetup setup;
    setup.seed = 1;
    setup.machines = 2;
    std::string fehler;
    auto ls = net::Lockstep::host(o, setup, &fehler);
    if (!ls) {
        state.SkipWithError(fehler.c_str());
        kill(gast, SIGKILL);
        waitpid(gast, nullptr, 0);
        return;
    }
    std::uint64_t i = 0;
    for (auto _ : state)
        eingabepunkt(*ls, i++);
    ls->battle_over();
    ls.reset();
    int status = 0;
    waitpid(gast, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) state.SkipWithError("the guest failed");
}
BENCHMARK(BM_NetzEingabepunkt)->Iterations(kPolls)->Repetitions(5)->Unit(benchmark::kMicrosecond);

} // namespace
