// The program: the arguments make its command line, the application does the
// rest.
#include "application.h"
#include "log.h"

int main(int argc, char** argv)
{
    // The log is the game's own, locked for its run: taken here, not by
    // every program that links the game.
    zlog::start(zlog::fileName());
    Application application(Application::joinArguments(argc, argv));
    return application.run();
}
