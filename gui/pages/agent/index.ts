import { placeholderPage } from "../placeholders/placeholder-page";

export const AgentPageRoute = placeholderPage("AgentPageRoute", "// agent", "Agent");
