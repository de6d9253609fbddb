import { placeholderPage } from "../../pages/placeholders/placeholder-page";

export const ThreadsPage = placeholderPage("ThreadsPage", "// conversations", "Threads");
