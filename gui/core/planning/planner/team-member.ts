import type { RoleCategory } from "../records";

/** A team member before its job description and harness are generated. */
export interface TeamMember {
  initials: string;
  name: string;
  title: string;
  role: RoleCategory;
  /** One to three sentences in the owner's terms naming the role's concrete work. */
  summary: string;
}

export function member(initials: string, name: string, title: string, role: RoleCategory, summary: string): TeamMember {
  return { initials, name, title, role, summary };
}
