/*
 * Feeds the rules' state, the catalogue stream and a landscape pair into Fnv1a in a fixed order
 * and returns the hash. Machines compare these values, so each one must hash the same fields in
 * the same order. Scalars go in through i32 and i64 byte by byte. Table entries go through the
 * value overloads, which hash an int as one 32-bit word and a mode or string as text.
 * pruefsumme_hex turns a result into printable form.
 */
#include "net/checksum.h"

#include "core/catalogue.h"
#include "core/modes.h"

namespace tk::net {
namespace {

// Declared ahead because the array overload of value calls it. Nested arrays such as G.system are
// then hashed row by row, each row's entries in turn.
template <class T, std::size_t N> void table(Fnv1a& h, const std::array<T, N>& a);

void value(Fnv1a& h, int v) {
    // The cast keeps a negative value's two's-complement bits, so -1 hashes as the word
    // 0xFFFFFFFF.
    h.word(static_cast<std::uint32_t>(v));
}
void value(Fnv1a& h, const std::string& s) {
    h.text(s);
}
// Modes by their words, as the dump shows them.
void value(Fnv1a& h, Befehl b) {
    h.text(wort(b));
}
void value(Fnv1a& h, Automodus m) {
    h.text(wort(m));
}
template <class T, std::size_t N> void value(Fnv1a& h, const std::array<T, N>& a) {
    table(h, a);
}

template <class T, std::size_t N> void table(Fnv1a& h, const std::array<T, N>& a) {
    for (const T& v : a)
        value(h, v);
}

} // namespace

void Fnv1a::bytes(std::span<const std::uint8_t> b) {
    for (std::uint8_t v : b)
        byte(v);
}

void Fnv1a::i32(std::int32_t v) {
    const auto u = static_cast<std::uint32_t>(v);
    // The lowest byte goes first: 0x01020304 goes in as 04, 03, 02, 01, whatever the machine's own
    // byte order.
    for (int i = 0; i < 4; ++i)
        byte(static_cast<std::uint8_t>(u >> (8 * i)));
}

void Fnv1a::i64(std::int64_t v) {
    const auto u = static_cast<std::uint64_t>(v);
    for (int i = 0; i < 8; ++i)
        byte(static_cast<std::uint8_t>(u >> (8 * i)));
}

void Fnv1a::text(std::string_view s) {
    i64(static_cast<std::int64_t>(s.size()));
    for (char c : s)
        byte(static_cast<std::uint8_t>(c));
}

std::uint64_t state_checksum(const GameState& g) {
    Fnv1a h;
    // Clock, whose turn, the battle's end and its mission.
    for (int v : {g.zeitnowG, g.n, g.maxrobG, g.gewinner, g.mission_wf, g.mission_sf, g.missionrob,
                  g.zielG, g.wafnr, g.n2, g.ev_nrG})
        h.i32(v);
    h.text(wort(g.mission));
    h.text(wort(g.meG));
    // The robots' records.
    table(h, g.name);
    table(h, g.robart);
    table(h, g.spieler);
    table(h, g.comp);
    table(h, g.wf);
    table(h, g.sf);
    table(h, g.xpixel);
    table(h, g.ypixel);
    table(h, g.a);
    table(h, g.haltung);
    table(h, g.zeit);
    table(h, g.zeitmove);
    table(h, g.befehlmove);
    table(h, g.temp);
    table(h, g.ausfall);
    table(h, g.alarmzeit);
    table(h, g.innenschaden);
    table(h, g.explosionschaden);
    table(h, g.zone);
    table(h, g.zonemax);
    table(h, g.system);
    table(h, g.tempo);
    table(h, g.gewicht);
    table(h, g.sprungzeit);
    table(h, g.extras);
    table(h, g.tarnschirm);
    table(h, g.tarnbereit);
    table(h, g.deckung);
    table(h, g.waffe);
    table(h, g.wafanzahl);
    table(h, g.wafbereit);
    table(h, g.sichtung);
    table(h, g.auto_wf);
    table(h, g.auto_sf);
    table(h, g.auto_rob);
    table(h, g.automodus);
    table(h, g.zielrob);
    table(h, g.orbitbereit);
    table(h, g.zielmenugitter_startG);
    // What the veteran remembers of enemies the fog hides: it steers by it.
    table(h, g.veteran_spur_wf);
    table(h, g.veteran_spur_sf);
    table(h, g.gesichtet_wf);
    table(h, g.gesichtet_sf);
    table(h, g.gesichtet_uhr);
    table(h, g.erkundet_uhr);
    // The shot record and the explosions still to be dealt.
    table(h, g.schaden_tab);
    table(h, g.schadenart);
    table(h, g.explosion_von);
    // The event list and the smoke.
    h.i32(g.ev_anzahl);
    table(h, g.ev_zeit);
    table(h, g.ev_wert);
    table(h, g.ev_name);
    table(h, g.ev_text);
    table(h, g.rauch_bis);
    // Terrain and the stall watch, which can end a battle.
    h.i32(g.landart);
    table(h, g.feld_typ);
    for (int v : {g.letzte_tat_uhr, g.patt_abstand, g.patt_uhr, g.patt_uhr_gleich})
        h.i32(v);
    // patt_spur goes in as eight bytes, the only such value here.
    h.i64(g.patt_spur);
    return h.value();
}

std::uint64_t catalogue_checksum() {
    Fnv1a h;
    for (std::string_view item : katalog_datenstrom())
        h.text(item);
    return h.value();
}

std::uint64_t landscape_checksum(std::span<const std::uint8_t> picture,
                                 std::span<const std::uint8_t> terrain) {
    Fnv1a h;
    // Each length precedes its bytes, so shifting bytes from the end of the picture to the start
    // of the terrain still changes the hash.
    h.i64(static_cast<std::int64_t>(picture.size()));
    h.bytes(picture);
    h.i64(static_cast<std::int64_t>(terrain.size()));
    h.bytes(terrain);
    return h.value();
}

std::string pruefsumme_hex(std::uint64_t wert) {
    static const char ziffern[] = "0123456789abcdef";
    // Digits are filled from the right, lowest nibble first: 0x1f becomes fourteen zeros followed
    // by 1f.
    std::string s(16, '0');
    for (int i = 15; i >= 0; --i, wert >>= 4)
        s[static_cast<std::size_t>(i)] = ziffern[wert & 15];
    return s;
}

} // namespace tk::net
