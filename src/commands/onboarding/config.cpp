#include "commands/onboarding/config.hpp"

#include "lib/json_write.hpp"

#include <array>
#include <charconv>
#include <cstdio>

namespace zelk::onboarding {
namespace {

using Json = nlohmann::json;

// How a value met where another was expected is named in a message.
std::string describe(const Json& value) {
  switch (value.type()) {
    case Json::value_t::null:
      return "null";
    case Json::value_t::boolean:
      return value.get<bool>() ? "boolean `true`" : "boolean `false`";
    case Json::value_t::number_unsigned:
      return "integer `" + std::to_string(value.get<std::uint64_t>()) + "`";
    case Json::value_t::number_integer:
      return "integer `" + std::to_string(value.get<std::int64_t>()) + "`";
    case Json::value_t::number_float: {
      char buffer[64];
      auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value.get<double>());
      std::string text(buffer, ec == std::errc() ? end : buffer);
      if (text.find_first_of(".eEn") == std::string::npos) text += ".0";
      return "floating point `" + text + "`";
    }
    case Json::value_t::string: {
      std::string out = "string \"";
      for (unsigned char c : value.get_ref<const std::string&>()) {
        switch (c) {
          case '"':
            out += "\\\"";
            break;
          case '\\':
            out += "\\\\";
            break;
          case '\n':
            out += "\\n";
            break;
          case '\r':
            out += "\\r";
            break;
          case '\t':
            out += "\\t";
            break;
          default:
            if (c < 0x20 || c == 0x7F) {
              char escape[16];
              std::snprintf(escape, sizeof escape, "\\u{%x}", c);
              out += escape;
            } else {
              out += static_cast<char>(c);
            }
        }
      }
      return out + "\"";
    }
    case Json::value_t::array:
      return "sequence";
    case Json::value_t::object:
      return "map";
    default:
      return "value";
  }
}

std::unexpected<std::string> type_error(const Json& found, std::string_view expected) {
  return fail("invalid type: " + describe(found) + ", expected " + std::string(expected));
}

enum class Presence { required, optional, defaulted };

template <class R>
struct Field {
  const char* name;
  Presence presence;
  bool may_omit;  // a trailing element the array form may leave out
  Result<void> (*read)(const Json&, R&);
};

template <class R, std::size_t N>
Result<R> read_record(const Json& value, const char* record, const std::array<Field<R>, N>& fields) {
  R out{};
  if (value.is_object()) {
    std::array<bool, N> seen{};
    // The object's members come in byte order of their names: the first bad one reports.
    for (const auto& [key, member] : value.items()) {
      for (std::size_t i = 0; i < N; ++i) {
        if (key != fields[i].name) continue;
        seen[i] = true;
        if (!(member.is_null() && fields[i].presence == Presence::optional))
          if (auto read = fields[i].read(member, out); !read) return fail(read.error());
        break;
      }
    }
    for (std::size_t i = 0; i < N; ++i)
      if (!seen[i] && fields[i].presence == Presence::required)
        return fail(std::string("missing field `") + fields[i].name + "`");
    return out;
  }
  if (value.is_array()) {
    for (std::size_t i = 0; i < N; ++i) {
      if (i >= value.size()) {
        if (fields[i].may_omit || fields[i].presence == Presence::defaulted) continue;
        return fail("invalid length " + std::to_string(value.size()) + ", expected struct " + record + " with " +
                    std::to_string(N) + " elements");
      }
      const Json& element = value[i];
      if (element.is_null() && fields[i].presence == Presence::optional) continue;
      if (auto read = fields[i].read(element, out); !read) return fail(read.error());
    }
    if (value.size() > N)
      return fail("invalid length " + std::to_string(value.size()) + ", expected fewer elements in array");
    return out;
  }
  return type_error(value, std::string("struct ") + record);
}

template <class R, std::string R::*M>
Result<void> text(const Json& v, R& r) {
  if (!v.is_string()) return type_error(v, "a string");
  r.*M = v.get<std::string>();
  return {};
}

template <class R, Text R::*M>
Result<void> optional_text(const Json& v, R& r) {
  if (!v.is_string()) return type_error(v, "a string");
  r.*M = v.get<std::string>();
  return {};
}

template <class R, bool R::*M>
Result<void> boolean(const Json& v, R& r) {
  if (!v.is_boolean()) return type_error(v, "a boolean");
  r.*M = v.get<bool>();
  return {};
}

template <class E>
using ElementReader = Result<E> (*)(const Json&);

template <class E, ElementReader<E> ReadElement>
Result<std::vector<E>> read_list(const Json& v) {
  if (!v.is_array()) return type_error(v, "a sequence");
  std::vector<E> out;
  out.reserve(v.size());
  for (const Json& element : v) {
    auto read = ReadElement(element);
    if (!read) return fail(read.error());
    out.push_back(std::move(*read));
  }
  return out;
}

template <class R, class L, L R::*M, class E, ElementReader<E> ReadElement>
Result<void> list(const Json& v, R& r) {
  auto read = read_list<E, ReadElement>(v);
  if (!read) return fail(read.error());
  r.*M = std::move(*read);
  return {};
}

Result<std::string> read_string(const Json& v) {
  if (!v.is_string()) return type_error(v, "a string");
  return v.get<std::string>();
}

Result<SeedDecisionAction> read_action(const Json& v) {
  using R = SeedDecisionAction;
  static const std::array<Field<R>, 3> fields{{
      {"id", Presence::required, false, text<R, &R::id>},
      {"label", Presence::required, false, text<R, &R::label>},
      {"verb", Presence::required, false, text<R, &R::verb>},
  }};
  return read_record(v, "SeedDecisionAction", fields);
}

Result<AcceptedPersona> read_persona(const Json& v) {
  using R = AcceptedPersona;
  static const std::array<Field<R>, 7> fields{{
      {"name", Presence::required, false, text<R, &R::name>},
      {"title", Presence::required, false, text<R, &R::title>},
      {"harness", Presence::required, false, text<R, &R::harness>},
      {"initials", Presence::required, false, text<R, &R::initials>},
      {"role", Presence::required, false, text<R, &R::role>},
      {"jd", Presence::required, false, text<R, &R::jd>},
      {"isCoS", Presence::defaulted, false, boolean<R, &R::is_cos>},
  }};
  return read_record(v, "AcceptedPersona", fields);
}

Result<SeedTask> read_task(const Json& v) {
  using R = SeedTask;
  static const std::array<Field<R>, 6> fields{{
      {"id", Presence::optional, false, optional_text<R, &R::id>},
      {"assignedTo", Presence::required, false, text<R, &R::assigned_to>},
      {"summary", Presence::required, false, text<R, &R::summary>},
      {"state", Presence::required, false, text<R, &R::state>},
      {"eta", Presence::optional, true, optional_text<R, &R::eta>},
      {"startedAt", Presence::optional, true, optional_text<R, &R::started_at>},
  }};
  return read_record(v, "SeedTask", fields);
}

Result<SeedLiveMessage> read_message(const Json& v) {
  using R = SeedLiveMessage;
  static const std::array<Field<R>, 8> fields{{
      {"id", Presence::optional, false, optional_text<R, &R::id>},
      {"type", Presence::required, false, text<R, &R::type>},
      {"fromName", Presence::required, false, text<R, &R::from_name>},
      {"fromRole", Presence::required, false, text<R, &R::from_role>},
      {"fromFramework", Presence::defaulted, true, text<R, &R::from_framework>},
      {"content", Presence::required, false, text<R, &R::content>},
      {"at", Presence::optional, true, optional_text<R, &R::at>},
      {"agentId", Presence::optional, true, optional_text<R, &R::agent_id>},
  }};
  return read_record(v, "SeedLiveMessage", fields);
}

Result<SeedDecision> read_decision(const Json& v) {
  using R = SeedDecision;
  static const std::array<Field<R>, 6> fields{{
      {"id", Presence::optional, false, optional_text<R, &R::id>},
      {"from", Presence::required, false, text<R, &R::from>},
      {"proposal", Presence::required, false, text<R, &R::proposal>},
      {"context", Presence::optional, true, optional_text<R, &R::context>},
      {"filedAt", Presence::optional, true, optional_text<R, &R::filed_at>},
      {"actions", Presence::required, false,
       list<R, std::vector<SeedDecisionAction>, &R::actions, SeedDecisionAction, read_action>},
  }};
  return read_record(v, "SeedDecision", fields);
}

using C = OnboardConfig;

Result<void> read_credentials_map(const Json& v, C& c) {
  if (!v.is_object()) return type_error(v, "a map");
  c.credentials = v;
  return {};
}

Result<void> read_calibration(const Json& v, C& c) {
  c.calibration = v;
  return {};
}

const std::array<Field<C>, 15> kConfigFields{{
    {"sessionName", Presence::optional, false, optional_text<C, &C::session_name>},
    {"projectType", Presence::optional, false, optional_text<C, &C::project_type>},
    {"role", Presence::optional, false, optional_text<C, &C::role>},
    {"frameworks", Presence::optional, false,
     list<C, std::optional<std::vector<std::string>>, &C::frameworks, std::string, read_string>},
    {"credentials", Presence::optional, false, read_credentials_map},
    {"ownerName", Presence::optional, false, optional_text<C, &C::owner_name>},
    {"ownerTitle", Presence::optional, false, optional_text<C, &C::owner_title>},
    {"projectName", Presence::optional, false, optional_text<C, &C::project_name>},
    {"projectDescription", Presence::optional, false, optional_text<C, &C::project_description>},
    {"calibration", Presence::optional, false, read_calibration},
    {"installId", Presence::optional, false, optional_text<C, &C::install_id>},
    {"accepted", Presence::optional, false,
     list<C, std::optional<std::vector<AcceptedPersona>>, &C::accepted, AcceptedPersona, read_persona>},
    {"firstTasks", Presence::optional, false,
     list<C, std::optional<std::vector<SeedTask>>, &C::first_tasks, SeedTask, read_task>},
    {"liveMessages", Presence::optional, false,
     list<C, std::optional<std::vector<SeedLiveMessage>>, &C::live_messages, SeedLiveMessage, read_message>},
    {"firstDecisions", Presence::optional, false,
     list<C, std::optional<std::vector<SeedDecision>>, &C::first_decisions, SeedDecision, read_decision>},
}};

}  // namespace

Result<OnboardConfig> read_onboard_config(const nlohmann::json& value) {
  return read_record(value, "OnboardConfig", kConfigFields);
}

std::string invalid_config_text(const std::string& message) {
  return "invalid args `config` for command `onboard`: " + message;
}

Result<void> check_config_size(const Json& value) {
  if (write_json(value).size() > kOnboardConfigLimit)
    return fail("Onboarding configuration is larger than " + std::to_string(kOnboardConfigLimit >> 20) + " MiB");
  return {};
}

}  // namespace zelk::onboarding
