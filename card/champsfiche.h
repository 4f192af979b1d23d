/*
 * Holds one client card as 28 QString members and describes the same fields twice more, as member
 * pointers in kOrder and as names in kNoms, so code can walk every field by index. Entry i of
 * kOrder and entry i of kNoms name the same member, and kCount fixes the size of both arrays. A
 * default-built record has every field empty.
 */
#pragma once

#include <QString>
#include <array>

// The client card record: 28 text fields, empty meaning absent.
struct ChampsFiche {
    // Declaration order matches kOrder and kNoms; a field added here must go into both arrays at
    // the same index with kCount raised, since an array given fewer initializers than its size
    // leaves null entries at the end.
    QString NOM, PRENOM1, PRENOM2, GENRE, NOMTT, TITRE, ORGANISATION, EMAIL1, EMAIL2, URL, TELWORK,
        TELHOME, TELCELL, TELWORK2, TELHOME2, TELCELL2, ADRHOMERUE, ADRHOMECP, ADRHOMECITY,
        ADRHOMEDEP, ADRHOMEPAYS, ADRWORKRUE, ADRWORKCP, ADRWORKCITY, ADRWORKDEP, ADRWORKPAYS,
        SPOUSE, CHILDREN;

    // The one size both arrays take; walking kOrder with an index below kCount always reaches a
    // member.
    static constexpr int kCount = 28;

    // The fields in their order, for code that walks all of them.
    static constexpr std::array<QString ChampsFiche::*, kCount> kOrder = {
        &ChampsFiche::NOM,          &ChampsFiche::PRENOM1,     &ChampsFiche::PRENOM2,
        &ChampsFiche::GENRE,        &ChampsFiche::NOMTT,       &ChampsFiche::TITRE,
        &ChampsFiche::ORGANISATION, &ChampsFiche::EMAIL1,      &ChampsFiche::EMAIL2,
        &ChampsFiche::URL,          &ChampsFiche::TELWORK,     &ChampsFiche::TELHOME,
        &ChampsFiche::TELCELL,      &ChampsFiche::TELWORK2,    &ChampsFiche::TELHOME2,
        &ChampsFiche::TELCELL2,     &ChampsFiche::ADRHOMERUE,  &ChampsFiche::ADRHOMECP,
        &ChampsFiche::ADRHOMECITY,  &ChampsFiche::ADRHOMEDEP,  &ChampsFiche::ADRHOMEPAYS,
        &ChampsFiche::ADRWORKRUE,   &ChampsFiche::ADRWORKCP,   &ChampsFiche::ADRWORKCITY,
        &ChampsFiche::ADRWORKDEP,   &ChampsFiche::ADRWORKPAYS, &ChampsFiche::SPOUSE,
        &ChampsFiche::CHILDREN};

    // Their names, in the same order.
    static constexpr std::array<const char*, kCount> kNoms = {
        "NOM",          "PRENOM1",     "PRENOM2",     "GENRE",      "NOMTT",      "TITRE",
        "ORGANISATION", "EMAIL1",      "EMAIL2",      "URL",        "TELWORK",    "TELHOME",
        "TELCELL",      "TELWORK2",    "TELHOME2",    "TELCELL2",   "ADRHOMERUE", "ADRHOMECP",
        "ADRHOMECITY",  "ADRHOMEDEP",  "ADRHOMEPAYS", "ADRWORKRUE", "ADRWORKCP",  "ADRWORKCITY",
        "ADRWORKDEP",   "ADRWORKPAYS", "SPOUSE",      "CHILDREN"};

    // Compares the 28 fields one by one; QString equality treats a null and an empty string as
    // equal, so this does not tell them apart.
    bool operator==(const ChampsFiche&) const = default;
};
