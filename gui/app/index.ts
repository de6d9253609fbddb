export { App } from "./app";
export { AppLayout } from "./app-layout";
export { TopBar } from "./top-bar";
export { Sidebar } from "./sidebar";
export { NAV_GROUPS, type NavGroup, type NavItem } from "./nav-groups";
export { SHELL_ROUTES, type ShellRoute } from "./routes";
export { checkInitialized } from "./status-check";
export { ONBOARDED_EVENT, ONBOARDED_KEY } from "../core/store/storage-keys";
