export { ApiError } from "./api-error";
export { CALLS_IN_FLIGHT, mapInFlight } from "./calls-in-flight";
export { isDesktopShell, readAccessToken } from "./desktop-or-browser";
export { fetchRoute, type FetchRouteOptions } from "./fetch-route";
export { getRoute, postRoute, requestRoute, type RouteMethod } from "./request-route";
export { errorMessage, failureText } from "./failure-text";
export { errorMessageOf } from "./error-message";
export {
  DAEMON_CONNECTION_ERROR,
  FAILED_POLLS_BEFORE_UNREACHABLE,
  isDaemonUnreachable,
  LOCAL_ROUTES,
  notePollOutcome,
  notePollOverdue,
  subscribeDaemonReachability,
} from "./daemon-reachability";
