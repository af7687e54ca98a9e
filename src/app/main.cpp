/*
 * Hands the command line to kv::Main and exits with its result.
 */
#include "core/screens/startup.h"

int main(int argc, char** argv) { return kv::Main(argc, argv); }
