/*
 * Handles a robot's heat. main_hitze_und_exp_testen runs above 1500 degrees: above 2000 it first
 * makes an explosion test whose chance grows with the heat, then, if the robot is still in the
 * game, an overheating test at most once per 10 time units. A failed overheating test shuts the
 * robot down through G.ausfall, which neustart later tries to clear. roboter_explosion puts damage
 * into G.explosionschaden for nearby robots with a line of sight, to be applied later, and removes
 * the exploding robot through attack_totalschaden.
 */
#include "combat/heat.h"

#include "battlefield/grid.h"
#include "battlefield/landscape_damage.h"
#include "combat/attack_check.h"
#include "combat/damage.h"
#include "combat/destruction.h"
#include "core/game_state.h"
#include "core/log.h"
#include "core/messages.h"
#include "core/show.h"
#include "core/translate.h"
#include "movement/falling.h"
#include "movement/turn.h"
#include "platform/platform.h"

#include <algorithm>
#include <string>

namespace tk {

namespace {

std::string hitze(int n) {
    return " [" + std::to_string(G.temp[n]) + "C°] ";
}

void ueberhitzungstest(int n) {
    // Stamping the time first keeps the next test at least 10 time units away.
    G.alarmzeit[n] = G.zeitnowG;
    // The chance grows with the heat: 1800 degrees gives 30, capped at 90.
    const int p = std::min(90, (G.temp[n] - 1500) / 10);
    log("mainloop-hitzetest");
    const int ausfall = test_fallen_usw(
        n, Probe::Hitze,
        hitze(n) +
            translate(
                "( ist überhitzt! Betriebsausfall droht !| is overheaded! probably shut down !  )"),
        p);
    if (ausfall != JA) return;
    // A shutdown drops the camouflage and is followed by a 70 percent stagger test, which may make
    // the robot fall and take the damage. G.zielG is cleared afterwards.
    G.ausfall[n] = JA;
    G.tarnschirm[n] = 0;
    G.wegmeldung[n] = ".";
    log("mainllop-hitzetest-ausfall");
    const int faellt = test_fallen_usw(
        n, Probe::Schwankt,
        translate("(schwankt! Sturz droht | is staggering! probably falling down )!"), 70);
    if (faellt == JA) {
        log("mainllop-schwank");
        sturz_mit_schaden(n);
        G.zielG = -1;
    }
    // A test that shuts the robot down ends its action and costs 50 plus random(50) time units.
    G.meG = Menu::Ende;
    hilf_zeit_add(n, 50 + platform::random(50));
}

} // namespace

void neustart(int n) {
    if (!robot_index(n) || G.ausfall[n] != JA) return;
    const int a = std::min(90, (G.temp[n] - 1500) / 10);
    // The cooler the robot, the likelier the restart: 1800 degrees gives a = 30 and p = 70, while
    // 1200 gives a = -30, so p reaches the cap of 90. A failed attempt costs 30 time units.
    const int p = std::min(90, 100 - a);
    log("mainloop-neustart");
    const int ok =
        test_fallen_usw(n, Probe::Neustart,
                        hitze(n) + translate("( versucht Neustart | tries to start again )!"), p);
    if (ok == JA) {
        G.ausfall[n] = 0;
    } else {
        hilf_zeit_add(n, 30);
    }
}

void main_hitze_und_exp_testen(int n) {
    log("proc main_hitze_und_exp_testen");
    if (robot_index(n) && G.temp[n] > 1500) {
        log("mainloop-temp>1500");
        if (G.temp[n] > 2000) {
            log("mainloop-temp>2000");
            // 2500 degrees gives 50, and 2005 gives 0, which is raised to 1. Above 10000 the
            // chance is -1 instead.
            int p = std::min(90, (G.temp[n] - 2000) / 10);
            if (p <= 0) p = 1;
            if (G.temp[n] > 10000) p = -1;
            meldung("cls");
            robmeldung("cls");
            const int explodiert = test_fallen_usw(
                n, Probe::Explosion,
                hitze(n) +
                    translate("( Generator-Explosion droht | probably Generator-Explosion ) !!!"),
                p);
            if (explodiert == JA) roboter_explosion(n);
        }
        // Skipped when the explosion has already taken the robot out, or when the last alarm was
        // 10 or fewer time units ago.
        if (G.zeit[n] < kOutOfGame && G.alarmzeit[n] + 10 < G.zeitnowG) ueberhitzungstest(n);
    }
    log("proc main_hitze_und_exp_testen-ENDE");
}

void roboter_explosion(int n) {
    if (!robot_index(n)) return;
    log("mainloop-explosion");
    for (int i = 0; i <= G.maxrobG && i < kRobotSlots; ++i) {
        if (i == n || G.zeit[i] >= kOutOfGame) continue;
        const int d = rob_entfernung(n, i);
        if (d >= kExplosionsweite) continue;
        if (attack_sichtbar(G.xpixel[n], G.ypixel[n], G.xpixel[i], G.ypixel[i], "nichtsmalen", 3, n,
                            i) != JA)
            continue;
        // The damage is assigned, not added, and is the same formula as explosionsschaden_bei.
        // Robots closer than feld_xabstand + 2 are also knocked down, losing their stance and
        // pending command.
        G.explosionschaden[i] = explosionsschaden_bei(d);
        G.explosion_von[std::size_t(i)] = -1;
        if (d < feld_xabstand + 2) {
            G.haltung[i] = 0;
            G.befehlmove[i] = Befehl::Keiner;
        }
    }
    // The generator goes up in the large explosion: flash, fireball and a cloud of smoke.
    G.explosion_x = G.xpixel[n];
    G.explosion_y = G.ypixel[n];
    G.explosion_art = 2;
    G.explosion_phase = 0;
    Landschaden(G.xpixel[n], G.ypixel[n], "explosion");
    // The wreck is moved off the board, and internal damage 1000 makes attack_totalschaden treat
    // it as scrap.
    G.xpixel[n] = -20;
    G.ypixel[n] = -50;
    G.wf[n] = -2;
    G.sf[n] = -2;
    G.innenschaden[n] = 1000;
    for (int i = 0; i <= G.maxrobG && i < kRobotSlots; ++i) {
        // Every robot with pending explosion damage gets damage marks. G.zielG then points at the
        // exploded robot for the destruction test and is cleared after it.
        if (G.explosionschaden[i] <= 0) continue;
        G.zielG = i;
        show().damage_marks("explosiondirekt");
    }
    G.zielG = n;
    attack_totalschaden();
    G.zielG = -1;
}

} // namespace tk
