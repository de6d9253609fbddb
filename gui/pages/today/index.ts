import { placeholderPage } from "../placeholders/placeholder-page";

export const TodayPage = placeholderPage("TodayPage", "// today", "Today");
