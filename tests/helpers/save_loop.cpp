// Saves a project over and over through the program's own project object,
// until it is killed: the saves alternate between 12 parts at 270 degrees and
// 7 parts at 90 degrees. Prints "ready" once loaded. Used by tst_savekill.
#include "app/Project.h"
#include "settings/IniFiles.h"

#include <QString>
#include <cstdio>

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fputs("usage: save_loop PROJECT_FILE\n", stderr);
        return 2;
    }
    const QString path = QString::fromLocal8Bit(argv[1]);
    TProject project;
    std::fputs("ready\n", stdout);
    std::fflush(stdout);
    for (unsigned round = 0;; ++round) {
        const bool odd = round % 2 != 0;
        project.SetPartsCount(odd ? 7 : 12);
        project.SetStartAngle(odd ? 90 : 270);
        try {
            project.Save(path);
        } catch (const EIniFileException &e) {
            std::fprintf(stderr, "%s\n", e.what());
            return 1;
        }
    }
}
