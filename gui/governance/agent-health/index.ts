export { AgentHealthPage } from "./agent-health-page";
