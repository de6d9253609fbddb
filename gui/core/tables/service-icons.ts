// Brand icons of the outside services named by the integrations and remote-control catalogues.

import { Palette } from "lucide-react";
import type { ComponentType, SVGProps } from "react";
import { FaAws, FaMicrosoft, FaSlack } from "react-icons/fa6";
import { CgTwilio } from "react-icons/cg";
import {
  SiCalendly, SiCaldotcom, SiDiscord, SiDropbox, SiElevenlabs, SiEtsy, SiFigma, SiGithub, SiGmail, SiGoogledrive,
  SiGoogleforms, SiHubspot, SiJira, SiLinear, SiMailchimp, SiMake, SiMedium, SiNotion, SiPaypal, SiRailway, SiShopify,
  SiStripe, SiSubstack, SiSupabase, SiTelegram, SiTypeform, SiVercel, SiWhatsapp, SiWoocommerce, SiWordpress,
  SiYoutube, SiZapier,
} from "react-icons/si";

export type ServiceIcon = ComponentType<SVGProps<SVGSVGElement> & { size?: string | number; className?: string }>;

// Google Workspace and Microsoft 365 share one icon.
const OFFICE_SUITE: ServiceIcon = FaMicrosoft;

export const SERVICE_ICONS: Readonly<Record<string, ServiceIcon>> = {
  YouTube: SiYoutube,
  Substack: SiSubstack,
  WordPress: SiWordpress,
  Medium: SiMedium,
  Gmail: SiGmail,
  Mailchimp: SiMailchimp,
  HubSpot: SiHubspot,
  Calendly: SiCalendly,
  "Cal.com": SiCaldotcom,
  Typeform: SiTypeform,
  "Google Forms": SiGoogleforms,
  Slack: FaSlack,
  Telegram: SiTelegram,
  Discord: SiDiscord,
  WhatsApp: SiWhatsapp,
  "Google Workspace": OFFICE_SUITE,
  "Microsoft 365": OFFICE_SUITE,
  Notion: SiNotion,
  Linear: SiLinear,
  Jira: SiJira,
  GitHub: SiGithub,
  Shopify: SiShopify,
  WooCommerce: SiWoocommerce,
  Etsy: SiEtsy,
  Stripe: SiStripe,
  PayPal: SiPaypal,
  Supabase: SiSupabase,
  Twilio: CgTwilio,
  "AWS / GCP / Azure": FaAws,
  "Google Drive": SiGoogledrive,
  Dropbox: SiDropbox,
  Canva: Palette as unknown as ServiceIcon,
  Figma: SiFigma,
  ElevenLabs: SiElevenlabs,
  Zapier: SiZapier,
  Make: SiMake,
  Vercel: SiVercel,
  Railway: SiRailway,
};
