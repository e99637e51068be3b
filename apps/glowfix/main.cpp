// The glowfix program: everything but this lives in the app library.
#include "apps/glowfix/App.h"

extern char** environ;

int main(int argc, char** argv) {
    return glowfix::App::main(argc, argv, environ);
}
