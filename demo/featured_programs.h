// The hand-written programs of the demo disc: believable entries that
// together use every element and every odd corner of the catalogue format.
#pragma once

namespace demo {

enum FeaturedFlag : unsigned {
    DescInCdata = 1u,        // description written as a CDATA section
    SelfClosingEmpty = 2u,   // empty install/run/folder written as <x/>
    PictureNotOnDisc = 4u,   // <img> names a file that is not on the disc
    ReorderedFields = 8u,    // children after <name> in a different order
    ImgOnSeparateLines = 16u // <img> with its <small> child on its own line
};

struct FeaturedProgram
{
    int group;               // index into the group layout
    int subgroup;            // 0 = directly in the group, 1.. = subgroup
    const char *name;
    const char *picture;     // "" = no <img> element at all
    const char *desc;
    const char *www;
    const char *license;
    const char *category;
    const char *lang;
    const char *require;
    const char *size;
    const char *install;
    const char *run;
    const char *folder;
    int ocenared;            // -1 = none
    const char *bitkwww;
    const char *bitramawww;
    const char *ocenauser;
    unsigned flags;
};

// Catalogue path whose letter case differs on purpose from the file on disc.
struct CaseMismatch
{
    const char *catalogue;
    const char *onDisc;
};

extern const FeaturedProgram featuredPrograms[];
extern const int featuredProgramCount;

extern const CaseMismatch caseMismatches[];
extern const int caseMismatchCount;

} // namespace demo
