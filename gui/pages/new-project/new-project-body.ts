// What the New Project form sends to `project/create`: the owner's words, the team the
// offline planner makes of them and its first work.

import type { BuildEnv } from "../../core/planning/first-work";
import { planProject, type ProjectPlan } from "../../core/planning/project-plan";
import type { Calibration } from "../../core/planning/records";

export interface NewProjectForm {
  name: string;
  intent: string;
  description: string;
  style: string;
}

export interface NewProjectOwner {
  name: string;
  title: string;
}

export type NewProjectBody = Omit<ProjectPlan, "calibration"> & {
  project_name: string;
  project_description: string;
  intent: string;
  owner_name?: string;
  owner_title?: string;
  install_id: string;
  calibration: Calibration & { intent: string; operatingStyle: string; source: "dashboard_new_project" };
};

/** The form can be sent with a name that is not blank and a chosen intent. */
export function canSubmit(form: NewProjectForm): boolean {
  return form.name.trim() !== "" && form.intent !== "";
}

export function buildNewProjectBody(form: NewProjectForm, owner: NewProjectOwner, installId: string, env: BuildEnv = {}): NewProjectBody {
  const name = form.name.trim();
  const detail = form.description.trim() || name;
  const intent = form.intent || "other";
  const { calibration, ...plan } = planProject(
    { intent, detail, ownerTitle: owner.title, operatingStyle: form.style, projectName: name },
    env,
  );
  return {
    project_name: name,
    project_description: detail,
    intent,
    ...(owner.name ? { owner_name: owner.name } : {}),
    ...(owner.title ? { owner_title: owner.title } : {}),
    install_id: installId,
    ...plan,
    calibration: { ...calibration, intent, operatingStyle: form.style, source: "dashboard_new_project" },
  };
}
