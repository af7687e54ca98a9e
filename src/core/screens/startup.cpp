#include "core/screens/startup.h"

#include <QApplication>

namespace kv {

int Main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setStyle("Fusion");
    return 0;
}

}  // namespace kv
