import { placeholderPage } from "../../pages/placeholders/placeholder-page";

export const AuditPage = placeholderPage("AuditPage", "// audit", "Audit");
