export { AgentPageRoute } from "./agent-page-route";
