// Which theory gave the true Sun and Moon. Between 1800 and 2399 the Swiss
// Ephemeris files serve; elsewhere, or where the files cannot be read (a
// missing package, SE_EPHE_PATH naming an empty folder), the library's
// built-in Moshier theory does, whose instants may differ by about a second.
// The library falls back by itself; this record lets the programs say so.
//
// Each thread keeps its own record, as it keeps its own ephemeris state: what
// one thread computes never shows in another's answer.
#pragma once

struct tagSkyTheories {
  bool files = false;             // some position came from the files
  bool moshier = false;           // some position came from the Moshier theory
  bool files_unreadable = false;  // the files should have served one but could not be read
};

// What served the calling thread since its start or its last
// Forget_Sky_Theories().
tagSkyTheories Sky_Theories_Used();
void Forget_Sky_Theories();

// For the engine's calls into the library: the files were asked for (or
// not), and whether they served.
void Note_Sky_Theory(bool files_asked, bool files_served);

// For an answer kept and handed out again (a year's true instants): what
// served when it was computed, added to the calling thread's record.
void Note_Sky_Theories(const tagSkyTheories& used);

// The theories one computation used, apart from what the thread used before
// it: the record is set aside while the scope lives and restored, with this
// scope's uses added, when it ends.
class Sky_Theory_Scope {
 public:
  Sky_Theory_Scope();
  ~Sky_Theory_Scope();
  Sky_Theory_Scope(const Sky_Theory_Scope&) = delete;
  Sky_Theory_Scope& operator=(const Sky_Theory_Scope&) = delete;

  tagSkyTheories used() const { return Sky_Theories_Used(); }

 private:
  tagSkyTheories before_;
};
