import { placeholderPage } from "../../pages/placeholders/placeholder-page";

export const SkillsPage = placeholderPage("SkillsPage", "// skills", "Skills");
