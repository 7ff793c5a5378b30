// Stand-in child program. Arguments, in any order:
//   code N        end with exit code N
//   sleep MS      wait MS milliseconds first
//   kill          end by a signal (a crash)
//   echo FILE ... write every following argument as one line of FILE, then end
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>

int main(int argc, char** argv) {
  int code = 0;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "code" && i + 1 < argc) {
      code = std::atoi(argv[++i]);
    } else if (a == "sleep" && i + 1 < argc) {
      std::this_thread::sleep_for(std::chrono::milliseconds(std::atoi(argv[++i])));
    } else if (a == "kill") {
      std::raise(SIGKILL);
    } else if (a == "echo" && i + 1 < argc) {
      std::ofstream out(argv[i + 1], std::ios::binary);
      for (int k = i + 2; k < argc; ++k)
        out << argv[k] << '\n';
      break;
    }
  }
  return code;
}
