#pragma once
// Tables owned by the ui folder; part of the one GameState.

#include "core/state_core.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace tk {

struct FlugText {
    std::string text;
    int x = 0, y = 0;     // current position
    int dx = 0, dy = 0;   // step per frame
    long long ablauf = 0; // platform clock (ms) at which it disappears; 0 = free
    int rob = -1;         // the robot it rose from
    int breite = 0, hoehe = 0;
};

struct UiState {
    // Texts and languages.
    int englisch = 0;                     // 0 = German, -1 = English
    std::array<std::string, 6> meldung{}; // the message window lines
    int meldungzeile = 0;
    std::array<std::string, 6> robmeldung{}; // the robot panel lines
    int robmeldungzeile = 0;
    int meldungrob = -1;
    int farbrob = -1;
    int menux = 0, menuy = 0;
    std::string boxtext;
    std::string boxknoepfe;
    int boxzeile = 0;
    bool box_unter_maus = false;                         // the mouse is on button boxzeile
    std::array<std::array<std::string, 21>, 21> liste{}; // liste$(j, i): column j, row i
    int listenzeilen = 0;
    int listenspalten = 0;
    int listenbreite = 400;
    int listenmarke_zeile = 0, listenmarke_spalte = 0; // the option lit: mouse or keys; 0 = none
    int meldungspause = 900;
    std::array<FlugText, 21> flugtexte{};
    int flugtext_naechster = 0;
    int flugtext_takt = 0; // floating texts advance every second frame

    // Readable text: 1 draws the message window and the robot panel on a dark backdrop. On by
    // default: grey and red lines vanish on sand and snow without it.
    int lesehilfe = 1;
    // The battle log: every message line of the battle, and the viewer over the battlefield.
    std::vector<std::string> kampflog;
    std::shared_ptr<platform::LineWriter> kampflogdatei; // open from the battle's start
    bool kampflog_offen = false;
    int kampflog_oben = 0; // first line shown
};

} // namespace tk
