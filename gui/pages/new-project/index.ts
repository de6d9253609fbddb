export { NewProjectForm } from "./new-project-form";
