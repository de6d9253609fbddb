import { placeholderPage } from "../../pages/placeholders/placeholder-page";

export const AgentHealthPage = placeholderPage("AgentHealthPage", "// drift", "Agent Health");
