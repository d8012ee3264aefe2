/*
 * Parses the command line, then either prints a message and exits or runs the application, whose
 * result becomes the exit code.
 */
#include <cstdio>

#include "app/Application.h"
#include "app/CommandLine.h"

int main(int argc, char** argv) {
    const auto parsed = app::CommandLine::Parse(argc, argv);
    // Has to come first, since everything below dereferences the options.
    if (!parsed.options) {
        std::fprintf(stderr, "blobsiege: %s\n", parsed.error.c_str());
        return 2;
    }
    if (parsed.options->help) {
        std::fputs(app::CommandLine::Usage().c_str(), stdout);
        return 0;
    }
    // Reached only without help, so help wins when both are set.
    if (parsed.options->version) {
        std::puts(app::CommandLine::VersionText().c_str());
        return 0;
    }
    app::Application application(*parsed.options);
    return application.Run();
}
