#pragma once
// What every test program sets up before its first test, with or without Qt: the source and fixture folders
// when the environment does not name them, and the sanitizers' defaults.

namespace kv::test {

void SetTestEnvironmentDefaults();

}  // namespace kv::test
