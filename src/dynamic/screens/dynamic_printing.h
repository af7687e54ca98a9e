#pragma once
// The "Signal and Noise Conditions" report sent to the program's printer, after "Print?" where the caller
// asks it and the initials where they are wanted.
namespace kv {

void PrintSignalNoiseConditionsReport(bool confirm);

}  // namespace kv
