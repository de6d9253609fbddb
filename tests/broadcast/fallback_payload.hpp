#pragma once
// The update payload when every request failed, as the page receives it.
namespace zelk::broadcast {

inline constexpr const char* kAllFallbacksPayload =
    R"({"acpStatus":null,"agents":[],"assumptions":[],"audit":[],"bench":[],"channel":[],"cost":null,)"
    R"("daemonAnswered":false,"decisions":[],"digest":null,"drift":[],"gate":{},"heartbeat":null,"liveAgentStatuses":[],)"
    R"("liveMessages":[],"lockouts":[],"modelUsage":null,"personas":[],"sessionMeta":null,"skills":[],)"
    R"("tasks":[],"today":null,"type":"update","ulvek":null,"ulvekEnabled":true,)"
    R"("unreadNotifications":{"count":0}})";

}  // namespace zelk::broadcast
