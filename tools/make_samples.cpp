// Writes the example experiments into data/samples/ of the current folder, or into the folder given as the
// only argument. Run it after changing src/core/sample_experiments.cpp and commit the files it writes.
#include <cstdio>
#include <memory>
#include <string>

#include "core/experiment_file.h"
#include "core/sample_experiments.h"
#include "platform/basic/text_file.h"

int main(int argc, char** argv) {
    const std::string folder = argc > 1 ? argv[1] : std::string("data/samples");
    if (!kv::FolderExists(folder)) {
        std::fprintf(stderr, "make_samples: no folder %s\n", folder.c_str());
        return 1;
    }
    for (const kv::SampleExperiment& s : kv::SampleExperiments()) {
        auto r = std::make_unique<kv::ExperimentRecord>();
        s.build(*r);
        const std::string path = folder + "/" + s.fileName;
        if (!kv::WriteExperimentFile(*r, path)) return 1;
        std::printf("%s\n", path.c_str());
    }
    return 0;
}
