#pragma once
// Reading an entry's value runs its exit (what is typed is tidied and read as the exit
// reads it), but that exit judges nothing: while a LeituraVALOR lives, a number the entry
// refuses is neither told again nor given the focus (the entry told it when it was left,
// and a save tells it when it checks that entry), and when it ends ExitOKsys holds again
// what the check under way had found, whatever the entry read thought of its own value.
class LeituraVALOR {
public:
  LeituraVALOR();
  ~LeituraVALOR();
  LeituraVALOR(const LeituraVALOR&) = delete;
  LeituraVALOR& operator=(const LeituraVALOR&) = delete;
  // Whether a reading is under way.
  static bool Ativa();

private:
  bool ExitOK;
};
