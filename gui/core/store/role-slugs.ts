// Which role slug belongs to a role code. Every loader that reads `roles` fills the cache.

import { getRoute } from "../api/request-route";
import { storeEnv } from "./environment";
import { readRoleRecords } from "./read-records";
import type { RoleRecord } from "./records";
import { roleCodeFor } from "./role-codes";

const slugByCode = new Map<string, string>();

export interface CodedRole {
  role: RoleRecord;
  slug: string;
  code: string;
}

/** The roles with their codes, the cache filled (the first role of a code wins). */
export function codeRoles(roles: RoleRecord[]): CodedRole[] {
  const seen = new Set<string>();
  const out: CodedRole[] = [];
  for (const role of roles) {
    if (!role || typeof role !== "object" || typeof role.role_slug !== "string") continue;
    const code = roleCodeFor(role.role_slug, role.title, roles);
    if (!seen.has(code)) {
      seen.add(code);
      slugByCode.set(code, role.role_slug);
    }
    out.push({ role, slug: role.role_slug, code });
  }
  return out;
}

/** GET `roles`; a failure is warned about and gives undefined. */
export async function readRoles(): Promise<RoleRecord[] | undefined> {
  try {
    const roles = await getRoute<unknown>("roles");
    return readRoleRecords(roles);
  } catch (error) {
    storeEnv.warn("[control-room] roles lookup failed", error);
    return undefined;
  }
}

export function fallbackSlug(code: string): string {
  return code.toLowerCase().replace(/[^a-z0-9]/g, "_");
}

export async function resolveRoleSlug(code: string): Promise<string> {
  const cached = slugByCode.get(code);
  if (cached) return cached;
  const roles = await readRoles();
  if (roles) {
    const match = codeRoles(roles).find((r) => r.code === code);
    if (match) return match.slug;
  }
  return fallbackSlug(code);
}

/** Test seam. */
export function clearRoleSlugCache(): void {
  slugByCode.clear();
}
