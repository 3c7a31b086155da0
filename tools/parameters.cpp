/*
 * Registers each option with CLI11 against storage in a map, then converts the stored text on
 * request, once parsing has filled it. The key is the option's last name, which the reading calls
 * also pass on for messages.
 */
#include "parameters.h"

#include "numbers.h"

namespace {

std::string last_name(const std::string &names)
{
    // From "-n,--count" this takes "--count"; without a comma, npos + 1 wraps to 0 and keeps the
    // whole text.
    return names.substr(names.rfind(',') + 1);
}

}  // namespace

CLI::Option *Parameters::option(const std::string &names, const std::string &fallback,
                                const std::string &help)
{
    // CLI11 writes through this reference when it parses; std::map keeps it valid as more options
    // are added.
    std::string &text = numbers_[last_name(names)];
    text = fallback;
    CLI::Option *option = command_->add_option(names, text, help)->type_name("NUMBER");
    return fallback.empty() ? option : option->capture_default_str();
}

CLI::Option *Parameters::list(const std::string &names, const std::string &help)
{
    return command_->add_option(names, lists_[last_name(names)], help)->type_name("NUMBERS");
}

CLI::Option *Parameters::flag(const std::string &names, const std::string &help)
{
    return command_->add_flag(names, flags_[last_name(names)], help);
}

bool Parameters::given(const std::string &name) const
{
    return command_->count(name) > 0;
}

const std::string &Parameters::text(const std::string &name) const
{
    return numbers_.at(name);
}

double Parameters::real(const std::string &name) const
{
    return read_real(text(name), name);
}

long long Parameters::whole(const std::string &name) const
{
    return read_whole(text(name), name);
}

std::vector<double> Parameters::reals(const std::string &name) const
{
    return read_reals(lists_.at(name), name);
}
