// The option texts of one command, kept as typed and read strictly (see
// numbers.h) only when the command runs, so that every option of every
// subcommand reads its numbers the same way.
#ifndef VARIATES_TOOLS_PARAMETERS_H
#define VARIATES_TOOLS_PARAMETERS_H

#include <CLI/CLI.hpp>

#include <map>
#include <string>
#include <vector>

class Parameters {
public:
    explicit Parameters(CLI::App *command) : command_(command) {}

    // A number (or, for --format, a word). `names` as CLI11 takes them ("-n,--count"); the last one names the
    // option in messages and in the calls below. An empty fallback means
    // no default: the option is then given() or absent.
    CLI::Option *option(const std::string &names, const std::string &fallback,
                        const std::string &help);
    // Numbers separated by commas or given as several words.
    CLI::Option *list(const std::string &names, const std::string &help);
    CLI::Option *flag(const std::string &names, const std::string &help);

    bool given(const std::string &name) const;
    const std::string &text(const std::string &name) const;
    double real(const std::string &name) const;
    long long whole(const std::string &name) const;
    std::vector<double> reals(const std::string &name) const;

    CLI::App *command() const { return command_; }

private:
    CLI::App *command_;
    std::map<std::string, std::string> numbers_;
    std::map<std::string, std::vector<std::string>> lists_;
    std::map<std::string, bool> flags_;
};

#endif
