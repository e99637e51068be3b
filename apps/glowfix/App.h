#pragma once
// The glowfix program's entry: parse the command line and run one command.
namespace glowfix {

class App {
  public:
    static int main(int argc, char** argv, char** environment);
};

}  // namespace glowfix
