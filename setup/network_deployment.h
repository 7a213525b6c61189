#pragma once
// Placing robots by hand in a network battle. The host runs the deployment and decides; a robot
// whose player sits at another machine is asked of that machine (PlaceAsk), whose player clicks
// its field on a screen like the one-machine deployment and sends it back (Placement). The host
// checks the answer as a local click and asks again when it refuses it.

#include "net/lockstep.h"
#include "setup/deployment_modes.h"

#include <memory>
#include <optional>

namespace tk {

// What the machine of robot r's player is told: the robot, and the robots placed so far that
// its player may see (with geheim only its own side's), and the area when there is one.
net::PlaceAsk platz_frage(int r, bool geheim, int abgelehnt);

// The host's side, installed while it lives: robots of the seats 1..maschinen-1 whose machines
// are there are placed on those machines.
class NetzPlatzieren final : public PlatzierenAnderswo {
  public:
    NetzPlatzieren(net::Lockstep& ls, int maschinen);
    ~NetzPlatzieren() override;
    NetzPlatzieren(const NetzPlatzieren&) = delete;
    NetzPlatzieren& operator=(const NetzPlatzieren&) = delete;
    bool platzieren(int r, bool geheim, int abgelehnt) override;

  private:
    net::Lockstep& ls_;
    int maschinen_;
    int seat_ = -1, robot_ = -1; // the question under way
    std::optional<net::Placement> antwort_;
};

// A guest's side: shows the robots the host told of and lets this machine's player place the
// robot asked for (headless: the script's clicks; nobody left to click: the host decides).
net::Placement platz_waehlen(const net::PlaceAsk& frage, int seat);

// While it lives, every frame drawn also serves the network, so that a machine whose player
// takes their time to place a robot is not given up as silent.
class NetzImTakt {
  public:
    explicit NetzImTakt(net::Lockstep& ls);
    ~NetzImTakt();
    NetzImTakt(const NetzImTakt&) = delete;
    NetzImTakt& operator=(const NetzImTakt&) = delete;

  private:
    class Bild;
    std::unique_ptr<Bild> bild_;
};

} // namespace tk
