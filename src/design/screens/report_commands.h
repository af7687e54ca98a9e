#pragma once
// What the main screen's Report menu does for the set-up reports: no "Print?" question, the initials form
// while initials are wanted, the hourglass while the report prints, and the report on the program's printer.
// The two condition reports draw a run order of their own for each printout.
namespace kv {

void PrintFactorsFromMenu();          // "&Factor": the control factors
void PrintNoiseFactorsFromMenu();     // "&Noise Factor"
void PrintInnerArrayFromMenu();       // "&Array"
void PrintOuterArrayFromMenu();       // "O&uter Array"
void PrintTrialConditionsFromMenu();  // "&Trial Conditions"
void PrintNoiseConditionsFromMenu();  // "Noise &Conditions"

}  // namespace kv
