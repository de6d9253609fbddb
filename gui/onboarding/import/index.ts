export { AgentImportScreen } from "./import-screen";
