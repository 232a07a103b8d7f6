// Which theory gave the true Sun and Moon. Between 1800 and 2399 the Swiss
// Ephemeris files serve; elsewhere, or where the files cannot be read (a
// missing package, SE_EPHE_PATH naming an empty folder), the library's
// built-in Moshier theory does, whose instants may differ by about a second.
// The library falls back by itself; this record lets the programs say so.
#pragma once

struct tagSkyTheories {
  bool files = false;             // some position came from the files
  bool moshier = false;           // some position came from the Moshier theory
  bool files_unreadable = false;  // the files should have served one but could not be read
};

// What served since the start or the last Forget_Sky_Theories(). Safe to
// call from any thread.
tagSkyTheories Sky_Theories_Used();
void Forget_Sky_Theories();

// For the engine's calls into the library: the files were asked for (or
// not), and whether they served.
void Note_Sky_Theory(bool files_asked, bool files_served);
