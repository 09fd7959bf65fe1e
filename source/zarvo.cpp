// The program: the arguments make its command line, the application does the
// rest.
#include "application.h"

int main(int argc, char** argv)
{
    Application application(Application::joinArguments(argc, argv));
    return application.run();
}
